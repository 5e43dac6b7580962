#pragma once

#include "screens/progress/quests/BaseQuestList.h"

class UIEventTriggerHelper;

/// Every achievement of the table, those that can be claimed first.
class AchieveQuestList : public BaseQuestList {
public:
    void CompleteAchieveInfo(const Shared<CQuestData>& hQuestData);
    /// The claim button of the first cell, for the tutorial; empty while there are no cells.
    Ref<UIEventTriggerHelper> GetFirstButton() const;

private:
    Quests CollectQuests() const override;
    const char* CellLayout() const override { return "UI/AchieveQuestItemControl"; }
    static void SortQuestCodeAchieve(Quests& quests);
};
