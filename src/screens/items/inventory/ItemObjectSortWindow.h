#pragma once

#include "data/enums/eItemSort.h"
#include "screens/items/widgets/SortWindow.h"

class ItemObjectSortItem : public SortItem<eItemSort> {};

/// The equipment inventory's sort menu, which also offers quick select.
class ItemObjectSortWindow : public SortWindow<eItemSort, eItemSort::CP> {
public:
    void Bind(Binder& layout) override;

    Ref<Node> m_ManagementBtn;
    /// The quick-select buttons and their explanation.
    Ref<Node> m_SortButtonGroup;
    Ref<Node> m_TipObject;
};
