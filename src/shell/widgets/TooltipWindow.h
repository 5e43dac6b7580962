#pragma once

#include "data/enums/eItemCategory.h"
#include "engine/scene/Component.h"

class ConsumableListItem;
class HeroListItem;
class ItemObjectListItem;
class Label;
class RewardBoxTooltip;
class TooltipLauncher;

/// The one tooltip of the scene: a text, or the card of a hero, an item or a reward box, beside the finger.
class TooltipWindow : public Component {
public:
    void ShowToolTip(const TooltipLauncher& launcher);
    void HideToolTip();

    void Bind(Binder& layout) override;

private:
    /// Empty when there is nothing to show.
    Ref<Node> FillView(const TooltipLauncher& launcher);
    Ref<Node> FillText(const TooltipLauncher& launcher);
    Ref<Node> FillItem(const TooltipLauncher& launcher);
    Ref<Node> FillConsumable(const TooltipLauncher& launcher);
    Ref<Node> FillHero(const TooltipLauncher& launcher);
    Ref<Node> FillRewardBox(const TooltipLauncher& launcher);
    /// Where a view may go: its point stays within `reach` of the middle, and above `highest` it is taken `drop`
    /// lower, below the finger, so as not to leave the top of the screen.
    struct Placement {
        float reach;
        float highest;
        float drop;
    };
    Placement PlacementOf(eItemCategory category) const;
    void PlaceAtPointer(Node& view, const Placement& placement);

    Ref<Node> m_TextView;
    Ref<Label> m_SimpleLabel;
    Ref<Node> m_ItemView;
    Ref<ItemObjectListItem> m_ItemObject;
    Ref<Node> m_ConsumableView;
    Ref<ConsumableListItem> m_ConsumableItem;
    Ref<RewardBoxTooltip> m_RewardBox;
    Ref<Node> m_HeroView;
    Ref<HeroListItem> m_HeroItem;
};
