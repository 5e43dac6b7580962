/*
 * Passes a tap on to an action set by its owner, and shows an arrow while its key is the current
 * one.
 */
#pragma once

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"

/// One button of an inventory's sort menu.
template <class Key>
class SortItem : public Component {
public:
    void SetCurrentSorting(bool current) { m_ArrowIcon->SetActive(current); }
    void OnSort() { Invoke(m_OnChoose); }

    void Bind(Binder& layout) override {
        BIND_FIELDS(layout, m_eItemSort, m_Name, m_ArrowIcon);
        BIND_ACTIONS(layout, OnSort);
    }

    Key m_eItemSort = {};
    Ref<Label> m_Name;
    // SortWindow sets this anew each time it is shown, with this button's key inside.
    Action m_OnChoose;

private:
    Ref<Node> m_ArrowIcon;
};
