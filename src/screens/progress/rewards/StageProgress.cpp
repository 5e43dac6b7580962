/*
 * Draws an area's star bar and sets up its reward boxes. Init gives the stage, the area and the
 * parent view, and must come before SetProgress, which looks up the area record and passes area,
 * level and parent to the boxes. The star count decides which boxes are enabled, and the area
 * record which of those are already open.
 */
#include "screens/progress/rewards/StageProgress.h"

#include "data/SessionData.h"
#include "data/rules/StageRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/progress/map/DungeonAreaDetailView.h"
#include "screens/progress/map/SelectDungeonWindow.h"
#include "screens/progress/rewards/StageRewardBox.h"
#include "screens/progress/stage/StageColor.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(StageProgress);

void StageProgress::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ProgressBar, m_ProgressLabel, m_DotList, m_StarList, m_RewardBoxList);
    BIND_ACTIONS(layout, OnTryBossDungeon);
}

void StageProgress::Init(int nDungeonID, int nDungeonAreaID, DungeonAreaDetailView& hParent) {
    m_nDungeonID = nDungeonID;
    m_nDungeonArea = nDungeonAreaID;
    m_hParent = &hParent;
}

void StageProgress::SetProgress(int nProgress) {
    const auto area = SessionData::Instance().GetDungeonAreaData(m_nDungeonArea);
    const int level = Util::ToInt(area->dn_area_reward_level, 1);
    const Color color = StageColor::GetColor(level);
    m_ProgressBar->SetColor(color);
    // The cast keeps the division from being cut to a whole number.
    m_ProgressBar->SetFillAmount(static_cast<float>(nProgress) /
                                 (StageRules::kBoxesPerArea * StageRules::kStarsPerBox));
    m_ProgressLabel->SetText(ToText(nProgress));

    // Rounded down: with six stars to a box, 13 stars earn 2 boxes.
    const int earned = nProgress / StageRules::kStarsPerBox;
    for (const auto& star : m_StarList) star->SetColor(color);
    // Dot 0 is the start of the bar, hence <=: 2 earned boxes colour dots 0, 1 and 2.
    for (int i = 0; i < Count(m_DotList); ++i) m_DotList[i]->SetColor(i <= earned ? color : Color::White);
    for (int number = 1; number <= Count(m_RewardBoxList); ++number) {
        StageRewardBox& box = *m_RewardBoxList[number - 1];
        box.SetDungeonArea(m_nDungeonArea, level, number);
        box.SetParent(m_hParent);
        // Follows SetDungeonArea, since the look of the box depends on its area and type. It also
        // closes the box, so Open has to come after it.
        box.SetEnable(number <= earned);
        if (number <= earned && area->IsReceiveReward(number)) box.Open();
    }
}

void StageProgress::OnTryBossDungeon() {
    MainScene::Instance().m_SelectDungeonWindow->ShowDungeonDetail(m_nDungeonID);
}
