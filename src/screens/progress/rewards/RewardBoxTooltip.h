/*
 * Declares a tooltip with four icon and label pairs, filled from either kind of reward box.
 */
#pragma once

#include <array>

#include "data/enums/eGameType.h"
#include "data/rules/StageRules.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

/// The tooltip's view of what a treasure box holds.
class RewardBoxTooltip : public Component {
public:
    void SetItem(int nSlot, int nLevel, int nArea);
    void SetSpecialDungeonItem(eGameType hDungeonType, int nLevel, int nProgress);

    void Bind(Binder& layout) override;

private:
    void Show(const std::array<StageRules::BoxReward, 4>& rewards);

    // Both arrays are as long as the one that Show takes, so one index serves all three.
    std::array<Ref<Sprite>, 4> m_SpriteList;
    std::array<Ref<Label>, 4> m_LabelList;
};
