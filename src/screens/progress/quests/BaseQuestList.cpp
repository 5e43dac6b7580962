/*
 * Carries the refresh cycle of both quest lists: the subclass collects the records, ShowCells
 * hands them to the cells by index, and the window redraws its cube. After a server reply, Apply
 * writes to the session and runs the same cycle.
 */
#include "screens/progress/quests/BaseQuestList.h"

#include "data/SessionData.h"
#include "data/rules/QuestRules.h"
#include "engine/layout/Layouts.h"
#include "screens/progress/quests/BaseQuestItem.h"
#include "screens/progress/quests/QuestWindow.h"
#include "shell/AudioPlayer.h"
#include "shell/MainScene.h"

void BaseQuestList::SetListData() {
    m_ListData = CollectQuests();
    ShowCells<BaseQuestItem>(CellLayout(), Count(m_ListData),
                             [this](BaseQuestItem& cell, int index) { cell.SetQuest(m_ListData[index]); });
    ParentWindow().UpdateCubeProgress();
}

BaseQuestList::Quests BaseQuestList::HeldQuests(bool daily) {
    Quests quests;
    for (const auto& [serial, quest] : SessionData::Instance().QUEST_INFO) {
        if (QuestRules::IsDaily(*quest) == daily) quests.push_back(quest);
    }
    return quests;
}

QuestWindow& BaseQuestList::ParentWindow() const {
    return *GetNode().GetComponentInParents<QuestWindow>();
}

// Has to run before Apply, which refills the cells and may move the claimed quest. The effect
// hangs under the common view and takes just its position from the cell.
void BaseQuestList::Celebrate(const Text& code) const {
    for (const Ref<BaseQuestItem>& cell : Cells<BaseQuestItem>()) {
        if (cell->GetQuestData()->qe_code != code) continue;
        Layouts::Instantiate("UI/QuestCompleteEffect", *MainScene::Instance().m_CommonViewTransform)
            ->SetWorldPosition(cell->GetNode().WorldPosition());
        AudioPlayer::Instance().CompleteLight();
    }
}

void BaseQuestList::Apply(const Shared<CQuestData>& quest, const Shared<CItemObject>& reward, const Text& scrolls) {
    SessionData& session = SessionData::Instance();
    // A null reward is skipped; the quest and the scrolls are stored either way, before
    // SetListData reads them back.
    if (reward) session.UpdateItem(reward);
    session.SetQuestInfo(quest);
    session.PLAYER_INFO->pl_quest_scroll = scrolls;
    SetListData();
}
