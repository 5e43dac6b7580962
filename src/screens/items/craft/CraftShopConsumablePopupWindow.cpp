/*
 * Compares the owned count of a material with the count needed and shows the matching set of
 * buttons. Each button closes the window with its own result, which the delegate reads to decide
 * what to send; the window itself sends nothing.
 */
#include "screens/items/craft/CraftShopConsumablePopupWindow.h"

#include "data/SessionData.h"
#include "data/rules/CraftRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/labels/ConsumableLook.h"

REGISTER_COMPONENT(CraftShopConsumablePopupWindow);

void CraftShopConsumablePopupWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_ItemSprite, m_NameLabel, m_DescLabel, m_ButtonSet_OK, m_ButtonSet_OKCancel);
    BIND_ACTIONS(layout, OnAct, OnMake, OnCancel);
}

void CraftShopConsumablePopupWindow::ShowCraftShopConsumablePopupWindow(int itemCode, OnClose onClose) {
    m_Delegate = std::move(onClose);
    m_eResult = eCraftShopConsumablePopupResult::Cancel;
    const auto row = SessionData::Instance().GetConsumableItemCode(itemCode);
    // An unknown code shows no window, and the delegate is not called.
    if (!row) return;

    const int owned = SessionData::Instance().GetConsumableItemCount(itemCode);
    const int needed = CraftRules::PiecesNeeded(*row);
    const bool enough = owned >= needed;
    m_ItemSprite->SetSprite(ConsumableIcon(itemCode));
    // Only the owned count is coloured. Owning 3 of 5 gives "[FF0000]3[-]/5" in red; 5 of 5 is
    // already enough and turns green.
    m_NameLabel->SetText(fmt::format("{} {}{}[-]/{}", row->im_name(), enough ? "[00FF00]" : "[FF0000]", owned, needed));
    m_DescLabel->SetText(ConsumableDescription(*row));
    m_ButtonSet_OK->SetActive(enough);
    m_ButtonSet_OKCancel->SetActive(!enough);
    ShowWindow();
}

void CraftShopConsumablePopupWindow::Close(eCraftShopConsumablePopupResult result) {
    m_eResult = result;
    OnCloseWindow();
}

void CraftShopConsumablePopupWindow::OnCloseWindow() {
    // The delegate runs before the window hides and finds m_eResult already set by Close.
    Invoke(m_Delegate, *this);
    HideWindow();
}
