/*
 * Declares a button that stands for one sort key, shows an arrow while that key is current and
 * leaves the sorting itself to its window.
 */
#pragma once

#include "data/enums/eItemSort.h"
#include "engine/scene/Component.h"

class ItemObjectSortWindow;
class Label;

/// One button of the equipment inventory's sort menu.
class ItemObjectSortItem : public Component {
public:
    void SetCurrentSorting(bool current) { m_ArrowIcon->SetActive(current); }
    void OnSort();

    void Bind(Binder& layout) override;

    eItemSort m_eItemSort = eItemSort::CP;
    Ref<Label> m_Name;

private:
    Ref<Node> m_ArrowIcon;
    Ref<ItemObjectSortWindow> m_Parent;
};
