/*
 * Fills one row of the achievement list from the player's quest and its table row. Most of the
 * work is in the wording: some achievements are about a building, a special dungeon or a stage,
 * and their codes are turned into names before the text is formatted. Claiming is left to the list
 * that contains the row.
 */
#include "screens/progress/quests/AchieveQuestItemControl.h"

#include "data/rules/QuestRules.h"
#include "data/tables/rows/DungeonCode.h"
#include "data/tables/rows/DungeonLimitCode.h"
#include "data/tables/rows/QuestAchieveCode.h"
#include "data/tables/rows/VillageCode.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/progress/quests/AchieveQuestList.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(AchieveQuestItemControl);

namespace {

constexpr const char* kUnknown = "?";

/// Its goal is a stage code, which means nothing as a number.
bool IsAboutStage(const QuestAchieveCode& row) {
    return row.qa_code == "2";
}

/// The name of the building or special dungeon that the achievement is about, if any.
std::optional<std::string> SubjectOf(const QuestAchieveCode& row) {
    const SessionData& session = SessionData::Instance();
    const int code = Util::ToInt(row.qa_value, -1);
    // The name column may hold a marker instead of a name; qa_value is then the code to look up. A
    // code without a row yields "?", whereas an empty result means that the achievement has no
    // such subject.
    if (row.qa_name() == "#STRUCT") {
        const auto building = session.GetVillageCode(code);
        return building ? std::string(building->vl_name()) : kUnknown;
    }
    if (row.qa_name() == "#SPECIAL_DUNGEON") {
        const auto dungeon = session.GetDungeonLimitCode(code);
        return dungeon ? std::string(dungeon->dn_limit_name()) : kUnknown;
    }
    return std::nullopt;
}

std::string Describe(const QuestAchieveCode& row, const Text& goal) {
    // With a subject, the description takes two values, the subject first and the goal second;
    // otherwise it takes one.
    if (const auto subject = SubjectOf(row)) return Util::Format(row.qa_desc(), *subject, goal);
    if (!IsAboutStage(row)) return Util::Format(row.qa_desc(), goal);
    const auto stage = SessionData::Instance().GetDungeonCode(Util::ToInt(goal, -1));
    // A stage is written as area and number, so area 3 and number 5 read "3-5".
    return Util::Format(row.qa_desc(), stage ? stage->dn_area.Str() + "-" + stage->dn_no.Str() : kUnknown);
}

}  // namespace

void AchieveQuestItemControl::UpdateQuest() {
    const CQuestData& quest = *m_hQuestData;
    // Comes before the lookup, so the progress is drawn even for a quest whose code has no row.
    ShowProgress(QuestRules::IsGoalReached(quest));
    const auto row = SessionData::Instance().GetQuestAchieveCode(Util::ToInt(quest.qe_code, -1));
    if (!row) return ShowUnknown();

    const bool mastered = QuestRules::IsMastered(*row, quest);
    // Progress is added to the title when there is a count above 0. Stage achievements are left
    // out because their goal is a code, and mastered ones have nothing left to count.
    const bool counts = Util::ToInt(quest.qe_count, -1) > 0 && !IsAboutStage(*row) && !mastered;
    const std::string name = SubjectOf(*row).value_or(row->qa_name());
    m_TitleLabel->SetText(counts ? WithProgress(name) : name);
    m_DescLabel->SetText(mastered ? GetString("LABEL_QUEST_MASTERED") : Describe(*row, quest.qe_goal));
    m_RewardLabel1->SetText(row->qa_reward);
    m_RewardLabel2->SetText(row->qa_scroll);
}

void AchieveQuestItemControl::Claim() {
    // The row must sit somewhere below an AchieveQuestList, as the result of the search is used
    // unchecked.
    GetNode().GetComponentInParents<AchieveQuestList>()->CompleteAchieveInfo(m_hQuestData);
}
