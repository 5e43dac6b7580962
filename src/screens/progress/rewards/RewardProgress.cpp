/*
 * Draws one round of a special dungeon as a bar, dots and boxes, with the won boxes open. Init has
 * to set the dungeon type before SetProgress, which finds the record by it.
 */
#include "screens/progress/rewards/RewardProgress.h"

#include "data/SessionData.h"
#include "data/rules/SpecialDungeonRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"
#include "screens/progress/rewards/StageRewardBox.h"

REGISTER_COMPONENT(RewardProgress);

using SpecialDungeonRules::kLevelsPerRound;

void RewardProgress::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ProgressBar, m_DotList, m_RewardBoxList);
}

void RewardProgress::SetProgress(int nProgress) {
    const int won = std::clamp(nProgress, 0, kLevelsPerRound);
    // The first win marks the start of the bar: 1 gives 0, 3 give 0.5 and 5 give 1.
    m_ProgressBar->SetFillAmount(static_cast<float>(won - 1) / (kLevelsPerRound - 1));

    const auto record =
        SessionData::Instance().GetSpecialDungeonLevelData(SpecialDungeonRules::NumberOf(m_hDungeonType));
    // A stored level of 8 with 2 won starts the round at 6, so the boxes stand for 6 to 10.
    const int firstLevel = Util::ToInt(record->sd_level_level, 1) - won;
    for (int i = 0; i < kLevelsPerRound; ++i) {
        StageRewardBox& box = *m_RewardBoxList.at(i);
        box.SetSpecialDungeon(m_hDungeonType, firstLevel + i, i + 1);
        box.SetEnable(true);
        // Comes after SetEnable, which closes the box.
        if (i < won) box.Open();
        m_DotList.at(i)->SetSprite(i < won ? "IngameProgressBar_04" : "IngameProgressBar_02");
    }
}
