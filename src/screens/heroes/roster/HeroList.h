/*
 * Declares the roster's grid, whose code is split between filling and tapping on one side and
 * multi-select on the other. The tab, the filter and the sort key are kept between calls and
 * applied at each refresh, so setting a sort key shows nothing until the list is refilled. Marks
 * are kept on the heroes themselves, not here.
 */
#pragma once

#include <functional>
#include <vector>

#include "data/enums/eCharacterType.h"
#include "data/enums/eHeroSort.h"
#include "screens/heroes/roster/HeroFilter.h"
#include "screens/heroes/widgets/eHeroItemMode.h"
#include "shell/widgets/SelectableList.h"

class HeroListItem;
class HeroTabButton;
class LEDBox;
class ManageHeroWindow;

/// The roster's grid of heroes, with its tabs and the bar of multi-select.
class HeroList : public SelectableList {
public:
    using OnPick = std::function<void(HeroList&)>;

    void Init(OnPick onPick, eHeroItemMode mode, HeroFilter filter);
    void SetListData(eCharacterType tab);
    void Refresh(bool resetScroll);
    void RefreshList() { Refresh(false); }
    void SetSortType(eHeroSort key) { m_hHeroSortType = key; }
    eHeroSort GetSortType() const { return m_hHeroSortType; }
    void OnFilterAll() { ShowTab(eCharacterType::None); }
    void OnFilterLeaders() { ShowTab(eCharacterType::Leader); }
    void OnFilterMonsters() { ShowTab(eCharacterType::Monster); }

    // Null before the first tap and after ClearSelection. The reference follows later taps, so
    // copy it to keep a hero.
    const Shared<CHeroData>& GetCurrentHeroData() const { return m_CurrentHeroData; }
    void ClearSelection() { m_CurrentHeroData = nullptr; }
    /// Keeps the tap that is being handled from opening the hero's detail window.
    void CancelReleaseEvent() { m_bCancelEvent = true; }

    // HeroListSelection.cpp
    void OnLockItem();
    void OnDiassembleHero();
    /// Catches up with a disassembly.
    void OnHeroesGone();
    /// Both mark the spare copies of each hero.
    void OnSelectDiassembleHero() { SelectSpares(false); }
    // The origin is remembered, since heroes from a summon may go without a question.
    void SelectDiassembleHeroFromSummon() { SelectSpares(true); }

    void Bind(Binder& layout) override;

    // The heroes that pass the tab and the filter, in the order of the cells.
    std::vector<Shared<CHeroData>> m_ListData;

private:
    void ShowTab(eCharacterType tab);
    void SetItemData(HeroListItem& cell, int index);
    void OnTap(HeroListItem& cell);

    // HeroListSelection.cpp
    std::vector<Shared<CHeroData>> MarkedHeroes() const;
    int CountMarked() const override;
    void UnmarkAll() override;
    // Needs at least one marked hero.
    bool IsFirstMarkedLocked() const override;
    bool IsFastDiassemble() const;
    void StartDiassembleHero();
    void SelectSpares(bool fromSummon);
    Routine SelectDiassembleHeroProcess();
    void ReportNoSpares();

    Ref<ManageHeroWindow> m_Window;
    Ref<HeroTabButton> m_TabButton_All;
    Ref<HeroTabButton> m_TabButton_Leader;
    Ref<HeroTabButton> m_TabButton_Monster;
    Ref<Node> m_EmptyLabel;
    Ref<LEDBox> m_DiassemableLED;

    HeroFilter m_Filter;
    OnPick OnSelectHero;
    Shared<CHeroData> m_CurrentHeroData;
    eCharacterType m_hCharacterType = eCharacterType::None;
    eHeroSort m_hHeroSortType = eHeroSort::CP;
    // Good for a single tap: reset before the pick handler and read after it.
    bool m_bCancelEvent = false;
    // Bridges the time between marking and disassembly; OnDiassembleHero resets it.
    bool m_bDiassembleFromSummon = false;
};
