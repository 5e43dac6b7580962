/*
 * Registers the sort menu and adds its quick-select nodes to what the base binds.
 */
#include "screens/items/inventory/ItemObjectSortWindow.h"

REGISTER_COMPONENT(ItemObjectSortItem);
REGISTER_COMPONENT(ItemObjectSortWindow);

void ItemObjectSortWindow::Bind(Binder& layout) {
    SortWindow::Bind(layout);
    BIND_FIELDS(layout, m_ManagementBtn, m_SortButtonGroup, m_TipObject);
}
