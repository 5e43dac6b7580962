/*
 * Connects a sort button to its layout and, when pressed, passes its key to the window in
 * m_Parent, which must be bound by then.
 */
#include "screens/items/inventory/ItemObjectSortItem.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/items/inventory/ItemObjectSortWindow.h"

REGISTER_COMPONENT(ItemObjectSortItem);

void ItemObjectSortItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_eItemSort, m_Name, m_ArrowIcon, m_Parent);
    BIND_ACTIONS(layout, OnSort);
}

void ItemObjectSortItem::OnSort() {
    m_Parent->OnClickSortBtn(m_eItemSort);
}
