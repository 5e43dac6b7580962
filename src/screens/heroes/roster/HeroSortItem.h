/*
 * Declares a button that carries one sort order and reports it to the menu, which keeps the
 * choice.
 */
#pragma once

#include "data/enums/eHeroSort.h"
#include "engine/scene/Component.h"

class HeroSortWindow;

/// One button of the roster's sort menu.
class HeroSortItem : public Component {
public:
    void SetCurrentSorting(bool current);
    void OnSort();

    void Bind(Binder& layout) override;

    eHeroSort m_eHeroSort = eHeroSort::CP;

private:
    Ref<Node> m_ArrowIcon;
    Ref<HeroSortWindow> m_Parent;
};
