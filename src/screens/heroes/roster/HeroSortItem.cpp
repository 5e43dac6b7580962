/*
 * Links one sort button to its menu: a click hands the button's own order to the parent, which
 * also decides who shows the arrow.
 */
#include "screens/heroes/roster/HeroSortItem.h"

#include "engine/layout/Binder.h"
#include "screens/heroes/roster/HeroSortWindow.h"

REGISTER_COMPONENT(HeroSortItem);

void HeroSortItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ArrowIcon, m_eHeroSort, m_Parent);
    BIND_ACTIONS(layout, OnSort);
}

void HeroSortItem::SetCurrentSorting(bool current) {
    m_ArrowIcon->SetActive(current);
}

void HeroSortItem::OnSort() {
    m_Parent->OnClickSortBtn(m_eHeroSort);
}
