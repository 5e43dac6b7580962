/*
 * Takes the result of a robot game and pays for the tiers it reaches, or charges cash for aid. The
 * day's best sits in the player's settings and decides which tiers have been paid already.
 */
#include "data/rules/MiniGameRules.h"
#include "protocol/requests/MiniGameRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Refusal.h"

namespace server {
namespace {

using namespace MiniGameRules;

// The largest robot is made of 128 small ones, of which a game starts with two and each move brings one.
constexpr int kFewestMoves = 126 - kRobotExtensions * kRobotExtensionMoves;

void SaveResult(Player& player, int moves) {
    CPlayerSetting& setting = player.Setting();
    const int best = RobotBestToday(AsInt(setting.ps_robotgamecnt), AsLong(setting.ps_robotgamedate), player.Now());
    // Fewer moves are better, and a best of 0 stands for no result today. An equal or worse game
    // writes nothing.
    if (best > 0 && best <= moves) return;

    for (const RobotTier& tier : kRobotTiers) {
        // With a best of 100 and 80 moves now, a tier at 90 pays, while one at 100 was paid
        // before.
        const bool wasPaid = best > 0 && best <= tier.moves;
        if (moves > tier.moves || wasPaid) continue;
        player.Goods().Give(tier.currency, tier.Reward(player.GetWorld().EventRatio("MG2")));
    }
    setting.ps_robotgamecnt = ToText(moves);
    setting.ps_robotgamedate = ToText(player.Now());
}

CRobotGameInfoResultData RobotGame(Player& player, const CRobotGameInfo& request) {
    if (request.m_strMode == "SPENT") {
        player.Goods().Charge(eItemType::Cash, kRobotAidPrice);
    } else {
        Require(request.m_strMode == "SAVE");
        // The first tier's moves are the upper bound, so a longer game is refused and not stored.
        SaveResult(player, RequireInt(request.m_nValue, kFewestMoves, kRobotTiers.front().moves));
    }

    const auto record = MakeShared<CRobotGameInfoResultData_ROBOT_DATA>();
    record->ps_robotgamecnt = player.Setting().ps_robotgamecnt;
    record->ps_robotgamedate = player.Setting().ps_robotgamedate;
    return {.ROBOT_DATA = record, .ITEM_RESULT = player.Goods().Result()};
}

const Handler kRobotGame(&RobotGame);

}  // namespace
}  // namespace server
