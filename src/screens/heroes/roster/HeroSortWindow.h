#pragma once

#include <string>
#include <vector>

#include "data/enums/eHeroSort.h"
#include "shell/window/CWindow.h"

class HeroSortItem;

/// The roster's sort menu; whoever opens it reads `m_eHeroSort` when it closes.
class HeroSortWindow : public CWindow {
public:
    /// Empty for the orders that the menu does not offer.
    static std::string SortingLabel(eHeroSort key);

    void ShowWindow() override;
    void OnClickSortBtn(eHeroSort key);

    void Bind(Binder& layout) override;

    eHeroSort m_eHeroSort = eHeroSort::CP;

private:
    std::vector<Ref<HeroSortItem>> m_SortButtonList;
};
