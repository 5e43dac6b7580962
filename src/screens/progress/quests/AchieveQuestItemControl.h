#pragma once

#include "screens/progress/quests/BaseQuestItem.h"

/// The cell of an achievement.
class AchieveQuestItemControl : public BaseQuestItem {
private:
    void UpdateQuest() override;
    void Claim() override;
};
