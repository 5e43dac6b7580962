/*
 * Builds a panel of buttons, one for each entry of a table of requests, and sends the entry's
 * request when its button is clicked. Static initialization registers the "harness" scene and
 * fills the table with actions made by Post. Bind supplies the grid, and Awake then fills it with
 * buttons. A reply is only read for logging here; this code stores nothing from it.
 */
#include "devtools/Server_Test.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "protocol/Send.h"
#include "protocol/requests/AccountRequests.h"
#include "protocol/requests/ArenaRequests.h"
#include "protocol/requests/BossWarRequests.h"
#include "protocol/requests/ClanRequests.h"
#include "protocol/requests/CraftRequests.h"
#include "protocol/requests/HeroRequests.h"
#include "protocol/requests/ItemRequests.h"
#include "protocol/requests/MiniGameRequests.h"
#include "protocol/requests/RewardRequests.h"
#include "protocol/requests/ShopRequests.h"
#include "protocol/requests/SpecialDungeonRequests.h"
#include "protocol/requests/StoreRequests.h"
#include "protocol/requests/StoryRequests.h"
#include "protocol/requests/VillageRequests.h"

REGISTER_COMPONENT(Server_Test);

namespace {

// The constant exists for the side effect of its initializer, which registers the scene during
// static initialization. The layout is instantiated only when the callback runs, under the root
// node that it receives.
const bool kRegistered = Scene::Register("harness", [](Node& root) { Layouts::Instantiate("HarnessScene", root); });

/// Posts the request as its constructor leaves it, and on success logs that field of the payload. The log is what
/// the harness shows, so a refusal goes there as information rather than as a fault of the game.
template <class Request>
Action Post(Sender<Request> sender, const char* loggedField = "") {
    // The request type is deduced from the server method, so a table entry names only the method.
    // The closure copies the sender and the pointer to the field name, not the characters, so the
    // name must outlive the action; the string literals used in the table do.
    return [=] {
        // The request is constructed inside the closure, so each click sends a new one and nothing
        // carries over from an earlier click.
        Send(sender, Request()).LoggedAsInfo().Finally([=](const auto& reply) {
            // The order of these checks matters: the reply may be null, then unsuccessful, then
            // without a payload, and the next line dereferences all of it.
            if (!reply || !reply->IsSuccess() || !reply->DATA->RESULT_DATA) return;
            // A payload without the field logs nothing at this point. The value is passed as an
            // argument and not as the format, so braces in it are harmless to the log call.
            if (const Text* value = Json::FindText(*reply->DATA->RESULT_DATA, loggedField)) Log::Info("{}", *value);
        });
    };
}

// Pairs a button's name with its action. Building the table sends nothing, since Post only returns
// a closure. Buttons are created in the order of the entries. A new entry needs the header that
// defines its request type, because Post constructs the request, and a second argument if a field
// of the reply should be logged.
const std::pair<const char*, Action> kOperations[] = {
    {"BuyItemInfo", Post(&Server::BuyItem)},
    {"BuyBookShopInfo", Post(&Server::BuyBookShop, "RESULT")},
    {"BuyShopOfferInfo", Post(&Server::BuyShopOffer, "ps_shop_offer")},
    {"TaticsInfo", Post(&Server::Tatics)},
    {"EquipItemListInfo", Post(&Server::EquipItemList)},
    {"URPotenUpInfo", Post(&Server::URPotenUp)},
    {"ChangeNickNameInfo", Post(&Server::ChangeNickName)},
    {"SecondHeroInfo", Post(&Server::SecondHero, "RESULT")},
    {"ClanMemberInfo", Post(&Server::ClanMember)},
    {"ClanWarResultInfo", Post(&Server::ClanWarResult)},
    {"StartClanWarInfo", Post(&Server::StartClanWar)},
    {"SendChatMessageInfo", Post(&Server::SendChatMessage)},
    {"ClanSettingInfo", Post(&Server::ClanSetting)},
    {"ClanInfoInfo", Post(&Server::ClanInfo)},
    {"SimpleCommandInfo", Post(&Server::SimpleCommand, "RESULT")},
    {"BelongItemInfo", Post(&Server::BelongItem)},
    {"InsigniaEnahcnatInfo", Post(&Server::InsigniaEnahcnat)},
    {"RobotGameInfo", Post(&Server::RobotGame)},
    {"AttendInfo", Post(&Server::Attend)},
    {"BuyDustShopItemInfo", Post(&Server::BuyDustShopItem)},
    {"ColosseumResultInfo", Post(&Server::ColosseumResult, "RESULT")},
    {"StartColosseumInfo", Post(&Server::StartColosseum, "RESULT")},
    {"ColosseumDataInfo", Post(&Server::ColosseumData, "RESULT")},
    {"ArrowGameInfo", Post(&Server::ArrowGame)},
    {"EnchantJewelItemInfo", Post(&Server::EnchantJewelItem)},
    {"EvolutionSoulInfo", Post(&Server::EvolutionSoul)},
    {"BuySpecialShopItemInfo", Post(&Server::BuySpecialShopItem)},
    {"BossWarInfoInfo", Post(&Server::BossWarInfo)},
    {"BossWarRewardInfo", Post(&Server::BossWarReward)},
    {"BossWarResultInfo", Post(&Server::BossWarResult, "RESULT")},
    {"StartBossWarInfo", Post(&Server::StartBossWar)},
    {"DeckLeaderInfo", Post(&Server::DeckLeader)},
    {"ReservePurchaseHeroInfo", Post(&Server::ReservePurchaseHero, "RESULT")},
    {"RecvFreeItemInfo", Post(&Server::RecvFreeItem)},
    {"RecvMailInfo", Post(&Server::RecvMail, "RESULT")},
    {"CheckCodeInfo", Post(&Server::CheckCode)},
    {"RecvPackageRewardInfo", Post(&Server::RecvPackageReward)},
    {"LoadPaymentItemTableInfo", Post(&Server::LoadPaymentItemTable)},
    {"BuyTodayShopItemInfo", Post(&Server::BuyTodayShopItem)},
    {"SetPlayerInfoInfo", Post(&Server::SetPlayerInfo, "RESULT")},
    {"ReceiveTutorialRewardInfo", Post(&Server::ReceiveTutorialReward)},
    {"CompleteAchieveInfo", Post(&Server::CompleteAchieve)},
    {"RecvQuestCubeInfo", Post(&Server::RecvQuestCube)},
    {"CompleteQuestInfo", Post(&Server::CompleteQuest)},
    {"RecvHeroBookRewardInfo", Post(&Server::RecvHeroBookReward)},
    {"LevelupTobbleSkillInfo", Post(&Server::LevelupTobbleSkill)},
    {"RespinInfo", Post(&Server::Respin, "RESULT")},
    {"EvolutionItemInfo", Post(&Server::EvolutionItem)},
    {"SpecialGameResultInfo", Post(&Server::SpecialGameResult)},
    {"StartSpecialDungeonInfo", Post(&Server::StartSpecialDungeon)},
    {"ReceiveTowerRewardInfo", Post(&Server::ReceiveTowerReward)},
    {"BuyBuildingMaterialsInfo", Post(&Server::BuyBuildingMaterials)},
    {"BuildingWorkInfo", Post(&Server::BuildingWork)},
    {"CraftShopInfo", Post(&Server::CraftShop)},
    {"AbsorbHeroInfo", Post(&Server::AbsorbHero)},
    {"ChangeCostumeInfo", Post(&Server::ChangeCostume)},
    {"ArenaResultInfo", Post(&Server::ArenaResult)},
    {"OpenArenaBoxInfo", Post(&Server::OpenArenaBox)},
    {"ReceiveArenaBonusInfo", Post(&Server::ReceiveArenaBonus)},
    {"StartArenaInfo", Post(&Server::StartArena)},
    {"ExchangeConsumableInfo", Post(&Server::ExchangeConsumable, "RESULT")},
    {"ComposeItemInfo", Post(&Server::ComposeItem)},
    {"LockStateInfo", Post(&Server::LockState, "RESULT")},
    {"InquiryInfo", Post(&Server::Inquiry)},
    {"SellItemsInfo", Post(&Server::SellItems)},
    {"DiassembleItemInfo", Post(&Server::DiassembleItem, "RESULT")},
    {"BreakLimitItemInfo", Post(&Server::BreakLimitItem)},
    {"EnchantItemInfo", Post(&Server::EnchantItem, "RESULT")},
    {"EquipItemInfo", Post(&Server::EquipItem, "RESULT")},
    {"GradeUpHeroInfo", Post(&Server::GradeUpHero)},
    {"LevelUpHeroInfo", Post(&Server::LevelUpHero)},
    {"DiassembleHeroInfo", Post(&Server::DiassembleHero)},
    {"SummonHeroInfo", Post(&Server::SummonHero)},
    {"RegisterInfo", Post(&Server::Register)},
    {"ReceiveStageBonusInfo", Post(&Server::ReceiveStageBonus)},
    {"HeroDeckInfo", Post(&Server::HeroDeck)},
    {"LoginInfo", Post(&Server::Login)},
    {"PlayerInfoInfo", Post(&Server::PlayerInfo)},
    {"GameResultInfo", Post(&Server::GameResult)},
    {"GameStartInfo", Post(&Server::GameStart)},
    {"CheckServerDataInfo", Post(&Server::CheckServerData)},
};

}  // namespace

// Runs through the whole table once and dereferences the grid without a check, so Bind must have
// set it before this is called.
void Server_Test::Awake() {
    for (const auto& [name, post] : kOperations) {
        const Ref<Button> button = Layouts::Instantiate<Button>("HarnessButton", *m_ButtonGrid);
        // The entry's name also becomes the node's name, which tells apart buttons that all come
        // from the same layout.
        button->GetNode().SetName(name);
        // The label is used without a check, so the "HarnessButton" layout must keep a Label where
        // this search finds it.
        button->GetNode().GetComponentInChildren<Label>()->SetText(name);
        // The action takes no input from the button, so whatever the request's constructor sets is
        // all that is sent.
        button->SetOnClick(post);
    }
}

// The grid is the one reference that the panel needs from its layout.
void Server_Test::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ButtonGrid);
}
