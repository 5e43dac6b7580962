#pragma once

#include "data/rules/MiniGameRules.h"
#include "engine/scene/Component.h"

class Label;

enum class eRobotGameRewardBoxType { Item, Check };

/// One of the puzzle's daily prizes, ticked off once it is won.
class RobotGameRewardBox : public Component {
public:
    void SetTier(const MiniGameRules::RobotTier& tier, float eventRatio);
    void SetArea(eRobotGameRewardBoxType look);

    void Bind(Binder& layout) override;

    int MOVE_COUNT = 0;

private:
    Ref<Node> m_ItemArea;
    Ref<Node> m_CheckArea;
    Ref<Label> m_RewardLabel;
    Ref<Label> m_MoveCntLabel;
};
