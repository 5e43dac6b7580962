// The whole state after sign-in, and the periodic check on it.

#include "server/accounts/PlayerState.h"

#include "protocol/requests/AccountRequests.h"
#include "server/frame/Handler.h"
#include "server/frame/Hooks.h"
#include "server/player/Mail.h"
#include "server/storage/Secrets.h"

namespace server {
namespace {

// The client needs every block, whether or not a feature has anything to put into it.
void AddEmptyBlocks(CPlayerInfoInfoResultData& state) {
    state.ARENA_REWARD_INFO.MakePresent();
    state.ARENA_POINT_INFO.MakePresent();
}

CPlayerInfoInfoResultData SendPlayerInfo(Player& player, const CPlayerInfoInfo& request) {
    Require(request.m_nServerSID == Player::kServerSerial);
    Profile& profile = player.Info();
    profile.pl_logindate = ToText(player.Now());
    if (profile.pl_name.IsEmpty()) {
        profile.pl_name_ex = Util::RemoveSpecialCharacter(player.GetWorld().Accounts().NameOf(player.Serial()));
    }

    CPlayerInfoInfoResultData state = DescribePlayer(player);
    // The help page is open to all, so its signature only has to look like one.
    state.CMS_ENCRYPT_TIME = profile.pl_logindate;
    state.CMS_ENCRYPT_KEY = RandomKey();
    return state;
}

CCheckServerDataInfoResultData CheckServerData(Player& player, const CCheckServerDataInfo&) {
    CCheckServerDataInfoResultData reply;
    reply.MAIL_INFO = DeliverMail(player);
    OnServerCheck::Run(player, reply);
    player.Goods().ReportBalances();
    reply.ITEM_RESULT = player.Goods().Result();
    return reply;
}

const Handler kPlayerInfo(&SendPlayerInfo, Retry::AnswerAfresh);
const Handler kCheckServerData(&CheckServerData, Retry::AnswerAfresh);

}  // namespace

CPlayerInfoInfoResultData DescribePlayer(Player& player) {
    CPlayerInfoInfoResultData state;
    AddEmptyBlocks(state);
    state.MAIL_INFO = DeliverMail(player);
    OnPlayerInfo::Run(player, state);

    // After the features, which may have changed any of these.
    state.PLAYER_INFO = MakeShared<Profile>(player.Info());
    state.PLAYER_SETTING_INFO = MakeShared<CPlayerSetting>(player.Setting());
    state.HERO_INFO = player.Heroes();
    state.ITEM_OBJECT_INFO = player.Items();
    state.ITEM_CONSUMABLE_INFO = player.Consumables();
    state.DECK_INFO = player.Decks();
    state.STONE_INFO = player.HeroStones();
    state.ENCHANT_INFO = player.Enchants();
    state.TATICS_INFO = player.Tactics();
    state.VILLAGE_INFO = player.Buildings();
    state.QUEST_INFO = player.Quests();
    return state;
}

}  // namespace server
