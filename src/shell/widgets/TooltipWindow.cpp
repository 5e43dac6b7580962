/*
 * Fills one view of the shared tooltip from a launcher and places it by the pointer. `ShowToolTip`
 * clears the last tooltip, and `FillView` picks a filler by the launcher's category. A filler
 * writes the launcher's data into its widget and returns the view to show, or an empty reference,
 * which ends the call with the window still hidden. A filled view is switched on and laid out, and
 * then placed by limits that depend on the category.
 */
#include "shell/widgets/TooltipWindow.h"

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "screens/heroes/widgets/HeroListItem.h"
#include "screens/items/consumables/ConsumableListItem.h"
#include "screens/items/inventory/ItemObjectListItem.h"
#include "screens/progress/rewards/RewardBoxTooltip.h"
#include "shell/GetString.h"
#include "shell/widgets/TooltipLauncher.h"

REGISTER_COMPONENT(TooltipWindow);

namespace {

/// The tooltip's point, from which its view hangs, is this far above the finger.
constexpr float kAboveFinger = 10;
/// Half the screen of 480 by 854 on which the placements below were laid out.
constexpr int kHalfWidth = 240;
constexpr int kHalfHeight = 427;

}  // namespace

void TooltipWindow::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_TextView, m_SimpleLabel, m_ItemView, m_ItemObject, m_HeroView, m_HeroItem);
    BIND_FIELDS(layout, m_ConsumableView, m_ConsumableItem, m_RewardBox);
}

void TooltipWindow::ShowToolTip(const TooltipLauncher& launcher) {
    // Hiding first means that a launcher with nothing to show leaves no tooltip, rather than the
    // previous one.
    HideToolTip();
    const Ref<Node> view = FillView(launcher);
    if (!view) return;
    SetActive(true);
    view->SetActive(true);
    // The layout runs before the placement, because `PlacementOf` measures the label and
    // `PlaceAtPointer` measures the view.
    Layouts::Reflow(*view);
    PlaceAtPointer(*view, PlacementOf(launcher.m_ItemCategory));
}

void TooltipWindow::HideToolTip() {
    for (const auto& view : GetNode().Children()) view->SetActive(false);
    SetActive(false);
}

Ref<Node> TooltipWindow::FillView(const TooltipLauncher& launcher) {
    switch (launcher.m_ItemCategory) {
        case eItemCategory::None:
        case eItemCategory::MONEY: return FillText(launcher);
        case eItemCategory::WEAPON: return FillItem(launcher);
        case eItemCategory::CONSUMABLE: return FillConsumable(launcher);
        case eItemCategory::HERO: return FillHero(launcher);
        case eItemCategory::REWARDBOX:
        case eItemCategory::SPECIAL_REWARDBOX: return FillRewardBox(launcher);
        default: return {};
    }
}

Ref<Node> TooltipWindow::FillText(const TooltipLauncher& launcher) {
    if (launcher.m_strText.empty()) return {};
    m_SimpleLabel->SetAlign(launcher.m_bAlignLeft ? TextAlign::Left : TextAlign::Center);
    m_SimpleLabel->SetText(ResolveString(launcher.m_strText));
    return m_TextView;
}

Ref<Node> TooltipWindow::FillItem(const TooltipLauncher& launcher) {
    const auto item = SessionData::Instance().GetItemData(launcher.m_nSID);
    if (!item) return {};
    item->CalcCP(false, false);
    m_ItemObject->SetItem(item);
    return m_ItemView;
}

Ref<Node> TooltipWindow::FillConsumable(const TooltipLauncher& launcher) {
    const int code = static_cast<int>(launcher.m_nSID);
    // A count on the launcher skips the lookup, so the card shows a stand-alone stack with that
    // count: 5 gives "5". Without one the player's own stack is shown, and if there is none, a new
    // stack with "0".
    auto stack = launcher.m_nCount ? nullptr : SessionData::Instance().GetConsumableItemData(code);
    if (!stack) {
        stack = MakeShared<CConsumableItemData>();
        stack->set_im_code_i(code);
        stack->im_cnt = ToText(launcher.m_nCount.value_or(0));
    }
    m_ConsumableItem->SetItem(stack);
    return m_ConsumableView;
}

Ref<Node> TooltipWindow::FillHero(const TooltipLauncher& launcher) {
    const auto hero = SessionData::Instance().GetHeroData(launcher.m_nSID);
    if (!hero) return {};
    m_HeroItem->SetHero(hero);
    return m_HeroView;
}

Ref<Node> TooltipWindow::FillRewardBox(const TooltipLauncher& launcher) {
    const int subject = static_cast<int>(launcher.m_nSID);
    const int level = static_cast<int>(launcher.m_nCustom1);
    const int place = static_cast<int>(launcher.m_nCustom2);
    // `m_nSID` is read by category: the slot of an ordinary box, but the dungeon type of a special
    // one.
    if (launcher.m_ItemCategory == eItemCategory::REWARDBOX) {
        m_RewardBox->SetItem(subject, level, place);
    } else {
        m_RewardBox->SetSpecialDungeonItem(eGameType{subject}, level, place);
    }
    return &m_RewardBox->GetNode();
}

TooltipWindow::Placement TooltipWindow::PlacementOf(eItemCategory category) const {
    switch (category) {
        case eItemCategory::WEAPON: return {.reach = 165, .highest = 210, .drop = 240};
        case eItemCategory::CONSUMABLE: return {.reach = 185, .highest = 280, .drop = 180};
        case eItemCategory::HERO: return {.reach = 165, .highest = 230, .drop = 240};
        case eItemCategory::REWARDBOX:
        case eItemCategory::SPECIAL_REWARDBOX: return {.reach = 125, .highest = 280, .drop = 180};
        default: break;
    }
    // A text's placement follows the size of its label, halved in whole units.
    const Vec2 size = Layouts::SizeOf(m_SimpleLabel->GetNode());
    const int width = ToInt32(size.x);
    const int height = ToInt32(size.y);
    // A label of 200 by 40 gives a reach of 240 - 125 = 115, a highest point of 427 - 100 = 327
    // and a drop of 150.
    return {.reach = static_cast<float>(kHalfWidth - (width + 50) / 2),
            .highest = static_cast<float>(kHalfHeight - (height + 160) / 2),
            .drop = static_cast<float>(height + 110)};
}

// The view hangs from the point so that its top just meets the top of the screen when the point is at its highest.
void TooltipWindow::PlaceAtPointer(Node& view, const Placement& placement) {
    Vec2 point = Input::PointerPosition() + Vec2(0, kAboveFinger);
    // A label wider than the screen makes the reach negative: 500 gives 240 - 275 = -35.
    // `std::clamp` needs its lower bound not to exceed the upper, so the reach stops at 0 and the
    // point stays in the middle.
    const float reach = std::max(placement.reach, 0.0f);
    point.x = std::clamp(point.x, -reach, reach);
    // For a weapon, a pointer at height 250 gives a point at 260, which is above 210 and so drops
    // to 20.
    if (point.y > placement.highest) point.y -= placement.drop;
    // With a weapon view 300 high this is 427 - 210 - 150 = 67, so a point at 210 puts the view's
    // centre at 277 and its top at 427.
    const float hang = kHalfHeight - placement.highest - Layouts::SizeOf(view).y / 2;
    view.SetPosition({point.x, point.y + hang});
}
