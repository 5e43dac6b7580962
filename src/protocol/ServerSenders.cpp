// The slowest file to compile, so it stays clear of headers that change often, such as the session store's.

#include "protocol/Server.h"
#include "protocol/requests/Requests.h"
#include "protocol/wire/Definitions.h"

#define DEFINE_SENDER(Name, Request)                                     \
    template struct RequestRecord<Request, Request::Payload>;            \
    template struct Reply<Request::Payload>;                             \
    void Server::Name(Request& hPostData, OnLoadComplete onComplete) {   \
        hPostData.MakeHash();                                            \
        Post(Request::kType, hPostData.ToForm(), std::move(onComplete)); \
    }

DEFINE_SENDER(Config, CConfigInfo)
DEFINE_SENDER(Code, CCodeInfo)
DEFINE_SENDER(Login, CLoginInfo)
DEFINE_SENDER(Register, CRegisterInfo)
DEFINE_SENDER(PlayerInfo, CPlayerInfoInfo)
DEFINE_SENDER(SetPlayerInfo, CSetPlayerInfoInfo)
DEFINE_SENDER(ChangeNickName, CChangeNickNameInfo)
DEFINE_SENDER(CheckCode, CCheckCodeInfo)
DEFINE_SENDER(ErrorReporting, CErrorReportingInfo)
DEFINE_SENDER(SimpleCommand, CSimpleCommandInfo)
DEFINE_SENDER(CheckServerData, CCheckServerDataInfo)

DEFINE_SENDER(GameStart, CGameStartInfo)
DEFINE_SENDER(GameResult, CGameResultInfo)
DEFINE_SENDER(HeroDeck, CHeroDeckInfo)
DEFINE_SENDER(DeckLeader, CDeckLeaderInfo)
DEFINE_SENDER(Respin, CRespinInfo)

DEFINE_SENDER(StartArena, CStartArenaInfo)
DEFINE_SENDER(ArenaResult, CArenaResultInfo)
DEFINE_SENDER(ReceiveArenaBonus, CReceiveArenaBonusInfo)
DEFINE_SENDER(OpenArenaBox, COpenArenaBoxInfo)
DEFINE_SENDER(StartColosseum, CStartColosseumInfo)
DEFINE_SENDER(ColosseumResult, CColosseumResultInfo)
DEFINE_SENDER(ColosseumData, CColosseumDataInfo)

DEFINE_SENDER(StartSpecialDungeon, CStartSpecialDungeonInfo)
DEFINE_SENDER(SpecialGameResult, CSpecialGameResultInfo)

DEFINE_SENDER(StartBossWar, CStartBossWarInfo)
DEFINE_SENDER(BossWarResult, CBossWarResultInfo)
DEFINE_SENDER(BossWarReward, CBossWarRewardInfo)
DEFINE_SENDER(BossWarInfo, CBossWarInfoInfo)

DEFINE_SENDER(SummonHero, CSummonHeroInfo)
DEFINE_SENDER(DiassembleHero, CDiassembleHeroInfo)
DEFINE_SENDER(LevelUpHero, CLevelUpHeroInfo)
DEFINE_SENDER(GradeUpHero, CGradeUpHeroInfo)
DEFINE_SENDER(ChangeCostume, CChangeCostumeInfo)
DEFINE_SENDER(AbsorbHero, CAbsorbHeroInfo)
DEFINE_SENDER(EvolutionSoul, CEvolutionSoulInfo)
DEFINE_SENDER(SecondHero, CSecondHeroInfo)
DEFINE_SENDER(URPotenUp, CURPotenUpInfo)
DEFINE_SENDER(Tatics, CTaticsInfo)
DEFINE_SENDER(LevelupTobbleSkill, CLevelupTobbleSkillInfo)
DEFINE_SENDER(RecvHeroBookReward, CRecvHeroBookRewardInfo)
DEFINE_SENDER(ReservePurchaseHero, CReservePurchaseHeroInfo)

DEFINE_SENDER(EquipItem, CEquipItemInfo)
DEFINE_SENDER(EquipItemList, CEquipItemListInfo)
DEFINE_SENDER(EnchantItem, CEnchantItemInfo)
DEFINE_SENDER(EnchantJewelItem, CEnchantJewelItemInfo)
DEFINE_SENDER(BreakLimitItem, CBreakLimitItemInfo)
DEFINE_SENDER(EvolutionItem, CEvolutionItemInfo)
DEFINE_SENDER(DiassembleItem, CDiassembleItemInfo)
DEFINE_SENDER(SellItems, CSellItemsInfo)
DEFINE_SENDER(Inquiry, CInquiryInfo)
DEFINE_SENDER(LockState, CLockStateInfo)
DEFINE_SENDER(ComposeItem, CComposeItemInfo)
DEFINE_SENDER(ExchangeConsumable, CExchangeConsumableInfo)
DEFINE_SENDER(InsigniaEnahcnat, CInsigniaEnahcnatInfo)
DEFINE_SENDER(BelongItem, CBelongItemInfo)

DEFINE_SENDER(CraftShop, CCraftShopInfoProtocol)

DEFINE_SENDER(BuyItem, CBuyItemInfo)
DEFINE_SENDER(BuyTodayShopItem, CBuyTodayShopItemInfo)
DEFINE_SENDER(BuySpecialShopItem, CBuySpecialShopItemInfo)
DEFINE_SENDER(BuyDustShopItem, CBuyDustShopItemInfo)
DEFINE_SENDER(BuyBookShop, CBuyBookShopInfo)
DEFINE_SENDER(BuyShopOffer, CBuyShopOfferInfo)
DEFINE_SENDER(RecvFreeItem, CRecvFreeItemInfo)
DEFINE_SENDER(RecvPackageReward, CRecvPackageRewardInfo)

DEFINE_SENDER(Charge, CChargeInfo)
DEFINE_SENDER(LoadPaymentItemTable, CLoadPaymentItemTableInfo)

DEFINE_SENDER(BuildingWork, CBuildingWorkInfo)
DEFINE_SENDER(BuyBuildingMaterials, CBuyBuildingMaterialsInfo)
DEFINE_SENDER(ReceiveTowerReward, CReceiveTowerRewardInfo)

DEFINE_SENDER(CompleteQuest, CCompleteQuestInfo)
DEFINE_SENDER(RecvQuestCube, CRecvQuestCubeInfo)
DEFINE_SENDER(CompleteAchieve, CCompleteAchieveInfo)
DEFINE_SENDER(ReceiveTutorialReward, CReceiveTutorialRewardInfo)
DEFINE_SENDER(RecvMail, CRecvMailInfo)
DEFINE_SENDER(Attend, CAttendInfo)
DEFINE_SENDER(ReceiveStageBonus, CReceiveStageBonusInfo)

DEFINE_SENDER(ClanInfo, CClanInfoInfo)
DEFINE_SENDER(ClanSetting, CClanSettingInfo)
DEFINE_SENDER(ClanMember, CClanMemberInfo)
DEFINE_SENDER(SendChatMessage, CSendChatMessageInfo)
DEFINE_SENDER(StartClanWar, CStartClanWarInfo)
DEFINE_SENDER(ClanWarResult, CClanWarResultInfo)

DEFINE_SENDER(RobotGame, CRobotGameInfo)
DEFINE_SENDER(ArrowGame, CArrowGameInfo)
