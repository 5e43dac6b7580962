/*
 * Prices summons and reads the free allowance and the cube's progress from the player's record,
 * which it never writes. Storing a new count, date or stage is left to the caller.
 */
#include "data/rules/SummonRules.h"

#include <algorithm>

#include "data/Util.h"
#include "data/records/Records.h"
#include "engine/core/Math.h"

namespace SummonRules {
namespace {

constexpr float kSinglePrice = 150;
constexpr float kBatchPrice = 1200;
constexpr int kStages = std::ssize(kCubes);
constexpr int kFirstRecurringStage = 1;

constexpr int kTopCostume = 8;
/// His eighth costume is the look of one of his skills.
constexpr int kRowan = 1004;

}  // namespace

int Price(int count, float eventRatio) {
    // Any count other than 10 pays the single price; a batch costs as much as eight singles.
    return ToInt32((count == kBatch ? kBatchPrice : kSinglePrice) * eventRatio);
}

Allowance AllowanceOf(const CPlayerInfoResultData_PlayerInfo& player, int64_t now, int64_t midnight) {
    const int64_t last = Util::ToLong(player.pl_summon_free_date, 0);
    // A count from before midnight is void, but the wait runs on across it. The extra second means
    // that after a summon at 1000 the wait is still 1 at 2800 and 0 at 2801.
    return {.m_nUsedToday = last < midnight ? 0 : Util::ToInt(player.pl_summon_free_cnt, 0),
            .m_nWait = std::max<int64_t>(0, last + kFreeInterval + 1 - now)};
}

Cube CubeOf(const CPlayerInfoResultData_PlayerInfo& player) {
    const int stage = Util::ToInt(player.pl_summon_level, -1);
    // A stage outside the table falls back to the first recurring cube, so that a bad record
    // doesn't earn the welcome cube again.
    return kCubes[stage >= 0 && stage < kStages ? stage : kFirstRecurringStage];
}

bool IsCubeFull(const CPlayerInfoResultData_PlayerInfo& player) {
    return Util::ToInt(player.pl_summon_cnt, 0) >= CubeOf(player).m_nGoal;
}

int NextCubeStage(int stage) {
    return stage + 1 < kStages ? stage + 1 : kFirstRecurringStage;
}

int LeaderCostume(int heroCode, int rarity) {
    // Below the top rarity, the rarity itself serves as the costume number.
    if (rarity < CHeroData::kTopRarity) return rarity;
    return heroCode == kRowan ? kTopCostume + 1 : kTopCostume;
}

}  // namespace SummonRules
