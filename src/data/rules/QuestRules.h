#pragma once

#include <cstdint>

struct CPlayerInfoResultData_PlayerInfo;
struct CQuestData;
struct QuestAchieveCode;

/// The states of daily quests and achievements, and the cube that their scrolls fill.
namespace QuestRules {

constexpr int kScrollsPerCubeGrade = 100;
constexpr int kTopCubeGrade = 5;

/// Any other record is an achievement.
bool IsDaily(const CQuestData& quest);
/// A daily quest that was claimed or given up waits for its next start.
bool IsWaiting(const CQuestData& quest, int64_t now);
bool IsGoalReached(const CQuestData& quest);
bool IsClaimable(const CQuestData& quest, int64_t now);

/// The goal that follows a claimed one. After the last it is one that cannot be reached.
int64_t NextGoal(const QuestAchieveCode& row, int64_t goal);
/// The achievement's last goal has been claimed.
bool IsMastered(const QuestAchieveCode& row, const CQuestData& quest);

int CubeCapacity(const CPlayerInfoResultData_PlayerInfo& player);
/// Nothing can be claimed until a full cube has been opened.
bool IsCubeFull(const CPlayerInfoResultData_PlayerInfo& player);
/// The code of the chest in the cube.
int CubeReward(const CPlayerInfoResultData_PlayerInfo& player);
/// A cube holds one chest.
constexpr int kCubeRewardCount = 1;

}  // namespace QuestRules
