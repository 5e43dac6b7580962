/*
 * Keeps the chosen sort order and lets the player change it. Showing the menu marks the button
 * whose order matches; a click stores that button's order and closes the menu. No list is sorted
 * here, since the opener does that from its close handler.
 */
#include "screens/heroes/roster/HeroSortWindow.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/heroes/roster/HeroSortItem.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(HeroSortWindow);

namespace {

/// Empty for the orders that the menu does not offer.
std::string SortingLabel(eHeroSort key) {
    switch (key) {
        case eHeroSort::CP: return GetString("LABEL_HERO_SORT_CP");
        case eHeroSort::GR: return GetString("LABEL_HERO_SORT_GR");
        case eHeroSort::LV: return GetString("LABEL_HERO_SORT_LV");
        case eHeroSort::TE: return GetString("LABEL_HERO_SORT_TE");
        case eHeroSort::DT: return GetString("LABEL_HERO_SORT_DT");
        case eHeroSort::FV: return GetString("LABEL_HERO_SORT_FV");
        case eHeroSort::TP: return GetString("LABEL_HERO_SORT_TP");
        case eHeroSort::US: return GetString("LABEL_HERO_SORT_US");
        case eHeroSort::BP: return GetString("LABEL_HERO_SORT_BP");
        case eHeroSort::PP: return GetString("ABILITY_POTEN");
        default: return {};
    }
}

}  // namespace

void HeroSortWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_SortButtonList);
}

void HeroSortWindow::SetCurrentSortingLabel(Label& caption) const {
    caption.SetText(SortingLabel(m_eHeroSort));
}

void HeroSortWindow::ShowWindow() {
    // The marks are set at every showing because the roster's SortBy can change the order while
    // the menu is hidden.
    for (const auto& button : m_SortButtonList) button->SetCurrentSorting(button->m_eHeroSort == m_eHeroSort);
    CWindow::ShowWindow();
}

void HeroSortWindow::OnClickSortBtn(eHeroSort key) {
    // Store before closing: the roster's close handler compares this value with the list's sort
    // type.
    m_eHeroSort = key;
    OnCloseWindow();
}
