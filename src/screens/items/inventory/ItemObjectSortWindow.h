#pragma once

#include <string>
#include <vector>

#include "data/enums/eItemSort.h"
#include "shell/window/CWindow.h"

class ItemObjectSortItem;

/// The equipment inventory's sort menu; whoever opens it reads `m_eItemSort` when it closes.
class ItemObjectSortWindow : public CWindow {
public:
    void ShowWindow() override;
    void OnClickSortBtn(eItemSort key);
    std::string CurrentSortingLabel() const;

    void Bind(Binder& layout) override;

    eItemSort m_eItemSort = eItemSort::CP;
    Ref<Node> m_ManagementBtn;
    /// The quick-select buttons and their explanation.
    Ref<Node> m_SortButtonGroup;
    Ref<Node> m_TipObject;

private:
    std::vector<Ref<ItemObjectSortItem>> m_SortButtonList;
};
