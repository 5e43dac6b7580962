/*
 * Builds the achievement list from the quests held in the session plus a blank entry for each
 * table row the player has not started, then sorts it. A claim goes to the server, and its reply
 * is celebrated on the present cells before Apply stores it and fills the list again.
 */
#include "screens/progress/quests/AchieveQuestList.h"

#include <algorithm>

#include "data/SessionData.h"
#include "data/rules/QuestRules.h"
#include "data/tables/rows/QuestAchieveCode.h"
#include "engine/layout/Binder.h"
#include "protocol/Send.h"
#include "protocol/requests/RewardRequests.h"
#include "screens/progress/quests/BaseQuestItem.h"
#include "shell/widgets/UIEventTriggerHelper.h"

REGISTER_COMPONENT(AchieveQuestList);

BaseQuestList::Quests AchieveQuestList::CollectQuests() const {
    Quests quests = HeldQuests(false);
    for (const auto& row : SessionData::Instance().GetQeustAchieveCodeList()) {
        // The scan covers entries added by this loop too, so a code that two rows share is listed
        // once.
        if (std::ranges::any_of(quests, [&](const auto& quest) { return quest->qe_code == row->qa_code; })) continue;
        // This record lives in the list alone; the session store is not changed here.
        CQuestData& untouched = *quests.emplace_back(MakeShared<CQuestData>());
        untouched.qe_code = row->qa_code;
        untouched.qe_goal = row->qa_min;
    }
    SortQuestCodeAchieve(quests);
    return quests;
}

void AchieveQuestList::SortQuestCodeAchieve(Quests& quests) {
    std::ranges::stable_sort(quests, {}, [](const Shared<CQuestData>& quest) {
        // False sorts before true, so reached goals come first, then codes by number: reached 10
        // and 9 with unreached 2 give 9, 10, 2.
        return std::pair(!QuestRules::IsGoalReached(*quest), Util::ToLong(quest->qe_code, -1));
    });
}

void AchieveQuestList::CompleteAchieveInfo(const Shared<CQuestData>& hQuestData) {
    CCompleteAchieveInfo request;
    request.m_nQuestCode = hQuestData->qe_code;
    Send(&Server::CompleteAchieve, request, [this, hQuestData](const CCompleteAchieveInfoResultData& reply) {
        Celebrate(hQuestData->qe_code);
        Apply(reply.QUEST_INFO, reply.ITEM_RESULT, reply.pl_quest_scroll);
    }).While(*this);
}

Ref<UIEventTriggerHelper> AchieveQuestList::GetFirstButton() const {
    const auto cells = Cells<BaseQuestItem>();
    if (cells.empty()) return {};
    return cells.front()->m_Border_Complete->GetComponentInChildren<UIEventTriggerHelper>();
}
