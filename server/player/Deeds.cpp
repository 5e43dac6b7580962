/*
 * Turns what a player does into progress on daily quests and achievements. CountDeed looks the
 * deed up in one table and passes it on to the daily count, the achievement count or both. Each of
 * these ends in RaiseCount, which also notes the quest among the player's changed ones, from where
 * a reply can take it.
 */
#include "server/player/Deeds.h"

#include <algorithm>

#include "data/tables/rows/QuestAchieveCode.h"
#include "server/frame/Fields.h"
#include "server/player/Player.h"

namespace server {
namespace {

constexpr int kNone = 0;

/// The codes, in the two quest tables, of what counts a deed. An achievement's code grows by the deed's subject.
struct Tally {
    Deed m_Deed;
    int m_nDaily;
    int m_nAchievement;
};

// A deed passed to CountDeed needs a row here, since the row found is used directly.
constexpr Tally kTallies[] = {
    {Deed::ClearStage, 1001, kNone},
    {Deed::CallDragon, 1008, kNone},
    {Deed::SummonHero, kNone, 3},
    {Deed::LevelUpHero, 1010, 4},
    {Deed::GradeUpHero, kNone, 5},
    {Deed::DisassembleHero, kNone, 6},
    {Deed::UpgradeItem, kNone, 7},
    {Deed::EnchantItem, 1011, 8},
    {Deed::DisassembleItem, kNone, 9},
    {Deed::FinishCraft, 1002, 10},
    {Deed::FightArena, 1004, kNone},
    {Deed::FightLeaderArena, 1005, kNone},
    {Deed::WinArena, kNone, 11},
    {Deed::OpenArenaChest, 1003, kNone},
    {Deed::ClearSpecialDungeon, 1007, kNone},
    {Deed::HarvestPlot, 1006, kNone},
    {Deed::DigMine, 1009, kNone},
    {Deed::ReachLevel, kNone, 1},
    {Deed::ReachStage, kNone, 2},
    {Deed::ReachLeague, kNone, 12},
    {Deed::ReachBuildingLevel, kNone, 100},
    {Deed::ReachSpecialDungeonLevel, kNone, 200},
};

bool IsMark(Deed deed) {
    // Relies on the order of the enum: the deeds from ReachLevel on tell a height reached, not an
    // amount to add.
    return deed >= Deed::ReachLevel;
}

// A count never goes down, and a quest is listed as changed once, however often it rises.
void RaiseCount(Player& player, const Shared<CQuestData>& quest, int64_t count) {
    if (count <= AsLong(quest->qe_count)) return;
    quest->qe_count = ToText(count);
    if (std::ranges::count(player.ChangedQuests(), quest) == 0) player.ChangedQuests().push_back(quest);
}

// A quest that is missing or has not started counts nothing. Progress stops at the goal: 2 of 3
// and an amount of 5 make 3.
void CountDaily(Player& player, int code, int64_t amount) {
    const auto quest = FindBy(player.Quests(), &CQuestData::qe_code, code);
    if (!quest || player.Now() < AsLong(quest->qe_startdate)) return;
    RaiseCount(player, quest, std::min(AsLong(quest->qe_count) + amount, AsLong(quest->qe_goal)));
}

// An achievement counts on past its goal, towards the next one, and as far as its last.
void CountAchievement(Player& player, int code, int64_t amount, bool isMark) {
    const auto row = player.Tables().GetQuestAchieveCode(code);
    if (!row) return;
    auto quest = FindBy(player.Quests(), &CQuestData::qe_code, code);
    // The first deed of its kind creates the achievement, with qa_min as its goal.
    if (!quest) quest = AddQuest(player, code, AsLong(row->qa_min), 0);
    // A mark replaces the count where a deed adds to it: level 20 after level 18 gives 20, not 38.
    RaiseCount(player, quest, std::min(isMark ? amount : AsLong(quest->qe_count) + amount, AsLong(row->qa_max)));
}

}  // namespace

void CountDeed(Player& player, Deed deed, int64_t amount, int subject) {
    const Tally& tally = *std::ranges::find(kTallies, deed, &Tally::m_Deed);
    if (tally.m_nDaily != kNone) CountDaily(player, tally.m_nDaily, amount);
    // The subject picks one achievement of a group: code 100 with subject 4 is 104.
    if (tally.m_nAchievement != kNone) CountAchievement(player, tally.m_nAchievement + subject, amount, IsMark(deed));
}

Shared<CQuestData> AddQuest(Player& player, int code, int64_t goal, int64_t start) {
    const auto quest = MakeShared<CQuestData>();
    quest->qe_sid = ToText(player.GetWorld().NextSerial());
    quest->qe_code = ToText(code);
    quest->qe_goal = ToText(goal);
    quest->qe_startdate = ToText(start);
    // The caller shares the record that the list holds, so raising its count changes the player's
    // quest.
    return player.Quests().emplace_back(quest);
}

}  // namespace server
