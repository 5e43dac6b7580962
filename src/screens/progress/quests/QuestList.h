#pragma once

#include "screens/progress/quests/BaseQuestList.h"

/// The daily quests: those that can be claimed first, those that wait last.
class QuestList : public BaseQuestList {
public:
    /// An empty mode claims the quest, and "CLOSE" gives it up.
    void CompleteQuestInfo(const Shared<CQuestData>& hQuestData, const std::string& strMode);
    /// Leaves for the screen where the quest is advanced.
    void GoTo(const CQuestData& quest);

private:
    Quests CollectQuests() const override;
    const char* CellLayout() const override { return "UI/QuestItemControl"; }
    static void SortQuestCode(Quests& quests);
};
