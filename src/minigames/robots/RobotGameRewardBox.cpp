/*
 * Shows one prize with its move count and reward, and switches between the prize and the tick.
 */
#include "minigames/robots/RobotGameRewardBox.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(RobotGameRewardBox);

void RobotGameRewardBox::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ItemArea, m_CheckArea, m_RewardLabel, m_MoveCntLabel);
}

void RobotGameRewardBox::SetTier(const MiniGameRules::RobotTier& tier, float eventRatio) {
    // RobotGameWindow ticks the box when today's best is at most this count, so SetTier has to
    // come before its UpdateData; at the initial 0 no result would count as won.
    MOVE_COUNT = tier.moves;
    m_MoveCntLabel->SetText(GetString("LABEL_ROBOTGAME_TIER", tier.moves));
    const int reward = tier.Reward(eventRatio);
    m_RewardLabel->SetText("x" + (tier.currency == eItemType::Coin ? Util::ToUnit(reward, -1) : ToText(reward)));
}

void RobotGameRewardBox::SetArea(eRobotGameRewardBoxType look) {
    m_ItemArea->SetActive(look == eRobotGameRewardBoxType::Item);
    m_CheckArea->SetActive(look == eRobotGameRewardBoxType::Check);
}
