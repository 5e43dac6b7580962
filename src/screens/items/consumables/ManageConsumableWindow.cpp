/*
 * Runs the consumable inventory around a ConsumableList. A picked stack comes back through
 * OnSelectItem, which opens either the popup for use and sale or the window for composing stones.
 * When one of these reports a change, the list is refreshed in place. Closing hands control to the
 * caller's callback, or to the lobby if there is none.
 */
#include "screens/items/consumables/ManageConsumableWindow.h"

#include "data/SessionData.h"
#include "data/rules/ConsumableRules.h"
#include "screens/items/consumables/ComposeStoneWindow.h"
#include "screens/items/consumables/ConsumablePopupWindow.h"
#include "screens/items/consumables/ConsumableSortWindow.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"

REGISTER_COMPONENT(ManageConsumableWindow);

void ManageConsumableWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_ItemList, m_ItemSortWindow, m_SortBtnLabel);
    BIND_ACTIONS(layout, OnSortView);
}

void ManageConsumableWindow::ShowManageConsumableWindow(OnClose onClose, eConsumableListMode mode,
                                                        ConsumableList::Stacks except) {
    OnCloseManagerConsumableWindowDelegate = std::move(onClose);
    // Drops the pick from an earlier opening, which GetCurrentItemSID would otherwise still
    // report.
    ClearSelectoin();
    m_ItemSortWindow->HideWindow();
    ShowWindow();
    m_ItemList->Init([this] { OnSelectItem(); }, mode, std::move(except));
}

// Skips Init, so the tab, mode, exceptions and close callback survive, and the scroll position is
// not reset.
void ManageConsumableWindow::ShowRefesh() {
    ShowWindow();
    m_ItemList->Refresh(false);
}

void ManageConsumableWindow::OnCloseWindow() {
    m_ItemList->OnReleaseSelectMode();
    // With a callback set, neither the hiding nor the return to the lobby happens here.
    if (OnCloseManagerConsumableWindowDelegate) return Invoke(OnCloseManagerConsumableWindowDelegate, *this);
    HideWindow();
    MainLobby::Return();
}

void ManageConsumableWindow::OnSortView() {
    // A second press closes the open menu through OnCloseWindow instead of showing it again.
    if (m_ItemSortWindow->IsVisible()) return m_ItemSortWindow->OnCloseWindow();
    m_ItemSortWindow->SetCloseEventHandler([this] { m_ItemSortWindow->ApplyTo(*m_ItemList, *m_SortBtnLabel); });
    m_ItemSortWindow->ShowWindow();
}

int64_t ManageConsumableWindow::GetCurrentItemSID() const {
    const auto stack = GetCurrentItemData();
    return stack ? stack->im_sid_i() : 0;
}

// In select mode a pick opens nothing. Otherwise the set size decides: a row with 0 opens the
// popup, one with 2 opens the composition.
void ManageConsumableWindow::OnSelectItem() {
    const auto stack = GetCurrentItemData();
    if (!stack || ConsumableList::IsSelectMode()) return;
    const auto row = SessionData::Instance().GetConsumableItemCode(stack->im_code_i());
    if (!row) {
        MainScene::Instance().ShowMessageBox("#MSG_UNDEFINED_ITEM");
    } else if (ConsumableRules::SetSize(*row) < 1) {
        OpenPopup(stack->im_code_i());
    } else {
        OpenComposition();
    }
}

void ManageConsumableWindow::OpenPopup(int itemCode) {
    MainScene::Instance().m_ConsumablePopupWindow->ShowConsumablePopupWindow(
        itemCode, WhileAlive([this](const ConsumablePopupWindow& popup) {
            // Refreshes without resetting the scroll, so the player stays at the same place in the
            // grid.
            if (popup.m_eResult != eConsumablePopupResult::Cancel) m_ItemList->Refresh(false);
            if (popup.m_eResult == eConsumablePopupResult::UseAndClose) HideWindow();
        }));
}

void ManageConsumableWindow::OpenComposition() {
    MainScene::Instance().m_ComposeStoneWindow->ShowComposeStoneWindow(
        GetCurrentItemSID(), WhileAlive([this](const ComposeStoneWindow& window) {
            // A cancelled composition leaves the stacks as they were, so the list needs no
            // rebuild.
            if (window.m_eResult == eMessageBoxResultType::OK) m_ItemList->Refresh(false);
        }));
}
