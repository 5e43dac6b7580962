#include "screens/items/inventory/ItemObjectSortWindow.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/items/inventory/ItemObjectSortItem.h"

REGISTER_COMPONENT(ItemObjectSortWindow);

void ItemObjectSortWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_SortButtonList, m_ManagementBtn, m_SortButtonGroup, m_TipObject);
}

void ItemObjectSortWindow::ShowWindow() {
    for (const auto& button : m_SortButtonList) button->SetCurrentSorting(button->m_eItemSort == m_eItemSort);
    CWindow::ShowWindow();
}

void ItemObjectSortWindow::OnClickSortBtn(eItemSort key) {
    m_eItemSort = key;
    OnCloseWindow();
}

std::string ItemObjectSortWindow::CurrentSortingLabel() const {
    for (const auto& button : m_SortButtonList) {
        if (button->m_eItemSort == m_eItemSort) return button->m_Name->GetText();
    }
    return {};
}
