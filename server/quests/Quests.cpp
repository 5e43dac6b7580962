// Claiming daily quests and achievements, and opening the cube that their scrolls fill.

#include "data/GameDay.h"
#include "data/enums/eQuestCode.h"
#include "data/rules/QuestRules.h"
#include "data/tables/rows/QuestAchieveCode.h"
#include "data/tables/rows/QuestDailyCode.h"
#include "protocol/requests/RewardRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Hooks.h"
#include "server/frame/Refusal.h"
#include "server/player/Deeds.h"
#include "server/player/Player.h"

namespace server {
namespace {

// An unfinished quest keeps its progress overnight; only a claim or a give-up starts it over.
void HandOutQuests(Player& player) {
    // The walk covers the whole range of codes between these two. A code without a row in the
    // table is skipped, as is a quest above the player's level.
    constexpr int kFirst = static_cast<int>(eQuestCode::CLEAR_DUNGEON);
    constexpr int kLast = static_cast<int>(eQuestCode::ENCHANT_ITEM);
    for (int code = kFirst; code <= kLast; ++code) {
        const auto row = player.Tables().GetQuestDailyCode(code);
        if (!row || AsInt(row->qd_level) > player.Level()) continue;
        // A quest that the player already holds is left as it is. Running this twice on one day
        // therefore adds no second record.
        if (FindBy(player.Quests(), &CQuestData::qe_code, code)) continue;
        AddQuest(player, code, AsLong(row->qd_count), player.GetWorld().Midnight());
    }
}

// Daily quests and achievements both pay through here. Both checks come before the increase, so a
// refused claim adds no scrolls. A full cube blocks further claims until OpenCube has emptied it.
void PayScrolls(Player& player, const CQuestData& quest, const Text& scrolls) {
    Require(QuestRules::IsGoalReached(quest), Errors::kNotEarned);
    Require(!QuestRules::IsCubeFull(player.Info()), "MSG_EXIST_QUEST_CUBE");
    Increase(player.Info().pl_quest_scroll, AsLong(scrolls));
}

// Serves both a claim, with an empty mode, and a give-up, with "CLOSE". Giving up pays nothing and
// skips the goal and cube checks, but it resets the quest and puts it off in the same way.
CCompleteQuestInfoResultData CompleteQuest(Player& player, const CCompleteQuestInfo& request) {
    const int code = RequireInt(request.m_nQuestCode);
    const auto row = player.Tables().GetQuestDailyCode(code);
    const auto quest = FindBy(player.Quests(), &CQuestData::qe_code, code);
    const bool givesUp = request.m_strMode == "CLOSE";
    Require(row && quest && (givesUp || request.m_strMode.IsEmpty()));
    // This holds for giving up too: a quest that was settled and is still waiting can be neither
    // claimed nor closed again.
    Require(!QuestRules::IsWaiting(*quest, player.Now()), Errors::kAlreadyReceived);

    if (!givesUp) {
        // PayScrolls comes first because it holds the checks on the goal and the cube. The item
        // reward is given only once they have passed.
        PayScrolls(player, *quest, row->qd_scroll);
        player.Goods().Give(AsInt(row->qd_reward_code), AsLong(row->qd_reward_count));
    }
    // The record is emptied and dated to the next midnight instead of being removed. HandOutQuests
    // still finds it by its code, and so does not hand out a fresh copy.
    quest->qe_count = "0";
    quest->qe_startdate = ToText(player.GetWorld().Midnight() + GameDay::kSecondsPerDay);
    return {
        .QUEST_INFO = quest, .ITEM_RESULT = player.Goods().Result(), .pl_quest_scroll = player.Info().pl_quest_scroll};
}

// An achievement is never put off to another day. Its goal moves up to the next one while qe_count
// stays, so progress beyond the old goal counts towards the new one.
CCompleteAchieveInfoResultData CompleteAchieve(Player& player, const CCompleteAchieveInfo& request) {
    const int code = RequireInt(request.m_nQuestCode);
    const auto row = player.Tables().GetQuestAchieveCode(code);
    Require(static_cast<bool>(row));
    const auto quest = FindBy(player.Quests(), &CQuestData::qe_code, code);
    // A known achievement without a record for this player is answered as not earned, whereas a
    // code without a row gets the default refusal.
    Require(static_cast<bool>(quest), Errors::kNotEarned);

    PayScrolls(player, *quest, row->qa_scroll);
    player.Goods().Give(eItemType::Cash, AsLong(row->qa_reward));
    quest->qe_goal = ToText(QuestRules::NextGoal(*row, AsLong(quest->qe_goal)));
    return {
        .ITEM_RESULT = player.Goods().Result(), .QUEST_INFO = quest, .pl_quest_scroll = player.Info().pl_quest_scroll};
}

// Spare scrolls go into the next cube.
CRecvQuestCubeInfoResultData OpenCube(Player& player, const CRecvQuestCubeInfo&) {
    Profile& profile = player.Info();
    Require(QuestRules::IsCubeFull(profile), "IDS_ERROR_QUEST_CUBE");
    // The reward and the capacity are both worked out from the profile, so they must be read
    // before the grade is raised below. Otherwise they would see the next cube's grade.
    player.Goods().Give(QuestRules::CubeReward(profile), QuestRules::kCubeRewardCount);
    Increase(profile.pl_quest_scroll, -QuestRules::CubeCapacity(profile));
    // The grade stops at kTopCubeGrade, and from then on each opening leaves it unchanged.
    if (AsInt(profile.pl_quest_cube) < QuestRules::kTopCubeGrade) Increase(profile.pl_quest_cube);
    return {.ITEM_RESULT = player.Goods().Result(),
            .pl_quest_scroll = profile.pl_quest_scroll,
            .pl_quest_cube = profile.pl_quest_cube};
}

const OnNewDay kHandOutQuests(&HandOutQuests);
const Handler kCompleteQuest(&CompleteQuest);
const Handler kCompleteAchieve(&CompleteAchieve);
const Handler kOpenCube(&OpenCube);

}  // namespace
}  // namespace server
