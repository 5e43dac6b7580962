#include "shell/widgets/TooltipWindow.h"

#include "engine/draw/Screen.h"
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

constexpr float kFingerGap = 36;
constexpr float kScreenMargin = 8;

}  // namespace

void TooltipWindow::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_TextView, m_SimpleLabel, m_ItemView, m_ItemObject, m_HeroView, m_HeroItem);
    BIND_FIELDS(layout, m_ConsumableView, m_ConsumableItem, m_RewardBox);
}

void TooltipWindow::ShowToolTip(const TooltipLauncher& launcher) {
    HideToolTip();
    const Ref<Node> view = FillView(launcher);
    if (!view) return;
    SetActive(true);
    view->SetActive(true);
    PlaceAtPointer(*view);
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
    auto stack = SessionData::Instance().GetConsumableItemData(code);
    if (!stack) {
        stack = MakeShared<CConsumableItemData>();
        stack->set_im_code_i(code);
        stack->set_im_cnt_i(0);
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
    if (launcher.m_ItemCategory == eItemCategory::REWARDBOX) {
        m_RewardBox->SetItem(subject, level, place);
    } else {
        m_RewardBox->SetSpecialDungeonItem(eGameType{subject}, level, place);
    }
    return &m_RewardBox->GetNode();
}

// Above the finger, or below it where the screen ends.
void TooltipWindow::PlaceAtPointer(Node& view) {
    Layouts::Reflow(view);
    const Vec2 half = Layouts::SizeOf(view) / 2;
    const Vec2 reach = Screen::Size() / 2 - half - Vec2(kScreenMargin, kScreenMargin);
    const Vec2 pointer = Input::PointerPosition();
    const float above = pointer.y + kFingerGap + half.y;
    const float sideways = std::max(reach.x, 0.0f);
    view.SetPosition(
        {std::clamp(pointer.x, -sideways, sideways), above <= reach.y ? above : pointer.y - kFingerGap - half.y});
}
