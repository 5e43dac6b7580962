/*
 * Works out where a quest stands and how full the scroll cube is, parsing the records' text fields
 * anew on each call and changing none of them. A claim needs both a reached goal and an ended
 * wait. The new goal then comes from NextGoal, and IsMastered later recognises the value that it
 * leaves behind.
 */
#include "data/rules/QuestRules.h"

#include <algorithm>

#include "data/Util.h"
#include "data/records/Records.h"
#include "data/tables/rows/QuestAchieveCode.h"

namespace QuestRules {

namespace {

constexpr int kFirstDailyQuest = 1000;
constexpr int kChestBase = 10950;

}  // namespace

bool IsDaily(const CQuestData& quest) {
    return Util::ToInt(quest.qe_code, -1) >= kFirstDailyQuest;
}

bool IsWaiting(const CQuestData& quest, int64_t now) {
    return IsDaily(quest) && now < Util::ToLong(quest.qe_startdate, 0);
}

bool IsGoalReached(const CQuestData& quest) {
    return Util::ToLong(quest.qe_count, -1) >= Util::ToLong(quest.qe_goal, -1);
}

bool IsClaimable(const CQuestData& quest, int64_t now) {
    return IsGoalReached(quest) && !IsWaiting(quest, now);
}

// With qa_max 100 and qa_inc 30, a goal of 90 leads to 100, not 120, and 100 leads to 101, the
// value above the maximum that IsMastered looks for.
int64_t NextGoal(const QuestAchieveCode& row, int64_t goal) {
    const int64_t last = Util::ToLong(row.qa_max, 0);
    return goal >= last ? last + 1 : std::min(goal + Util::ToLong(row.qa_inc, 1), last);
}

bool IsMastered(const QuestAchieveCode& row, const CQuestData& quest) {
    return Util::ToLong(quest.qe_goal, -1) > Util::ToLong(row.qa_max, 0);
}

int CubeCapacity(const CPlayerInfoResultData_PlayerInfo& player) {
    return Util::ToInt(player.pl_quest_cube, -1) * kScrollsPerCubeGrade;
}

bool IsCubeFull(const CPlayerInfoResultData_PlayerInfo& player) {
    return Util::ToInt(player.pl_quest_scroll, -1) >= CubeCapacity(player);
}

// A grade 2 cube fills at 200 scrolls and gives chest 10952.
int CubeReward(const CPlayerInfoResultData_PlayerInfo& player) {
    return kChestBase + Util::ToInt(player.pl_quest_cube, -1);
}

}  // namespace QuestRules
