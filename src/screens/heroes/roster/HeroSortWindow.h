#pragma once

#include <string>
#include <vector>

#include "data/enums/eHeroSort.h"
#include "shell/window/CWindow.h"

class HeroSortItem;
class Label;

/// The roster's sort menu; whoever opens it reads `m_eHeroSort` when it closes.
class HeroSortWindow : public CWindow {
public:
    /// Names the chosen order on the button that opens the menu.
    void SetCurrentSortingLabel(Label& caption) const;

    void ShowWindow() override;
    void OnClickSortBtn(eHeroSort key);

    void Bind(Binder& layout) override;

    eHeroSort m_eHeroSort = eHeroSort::CP;

private:
    std::vector<Ref<HeroSortItem>> m_SortButtonList;
};
