#pragma once

#include <functional>

#include "screens/items/consumables/ConsumableList.h"
#include "shell/window/CWindow.h"

class ConsumableSortWindow;

/// The consumable inventory.
class ManageConsumableWindow : public CWindow {
public:
    /// It is up to this callback to hide the window.
    using OnClose = std::function<void(ManageConsumableWindow&)>;

    void ShowManageConsumableWindow(OnClose onClose, eConsumableListMode mode, ConsumableList::Stacks except = {});
    /// Comes back from a hero's detail window.
    void ShowRefesh();
    void OnCloseWindow() override;
    void OnSortView();

    void ClearSelectoin() { m_ItemList->ClearSelection(); }
    Shared<CConsumableItemData> GetCurrentItemData() const { return m_ItemList->GetCurrentItemData(); }
    /// 0 when no stack has been picked.
    int64_t GetCurrentItemSID() const;

    void Bind(Binder& layout) override;

    Ref<ConsumableList> m_ItemList;
    Ref<ConsumableSortWindow> m_ItemSortWindow;

private:
    void OnSelectItem();
    void OpenPopup(int itemCode);
    void OpenComposition();

    Ref<Label> m_SortBtnLabel;
    OnClose OnCloseManagerConsumableWindowDelegate;
};
