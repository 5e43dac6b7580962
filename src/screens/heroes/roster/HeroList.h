#pragma once

#include <functional>
#include <vector>

#include "data/enums/eCharacterType.h"
#include "data/enums/eHeroSort.h"
#include "screens/heroes/roster/HeroFilter.h"
#include "screens/heroes/widgets/eHeroItemMode.h"
#include "shell/widgets/ScrollList.h"

class HeroListItem;
class HeroTabButton;
class Label;
class LEDBox;
class ManageHeroWindow;

/// The roster's grid of heroes, with its tabs and the bar of multi-select.
class HeroList : public ScrollList {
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

    const Shared<CHeroData>& GetCurrentHeroData() const { return m_CurrentHeroData; }
    void ClearSelection() { m_CurrentHeroData = nullptr; }
    /// Keeps the tap that is being handled from opening the hero's detail window.
    void CancelReleaseEvent() { m_bCancelEvent = true; }

    // HeroListSelection.cpp
    /// Returns how many listed heroes are marked; with none, multi-select ends at once.
    int SetSelectMode(bool on);
    static bool IsSelectMode();
    void OnReleaseSelectMode();
    void OnLockItem();
    void OnDiassembleHero();
    /// Catches up with a disassembly.
    void OnHeroesGone();
    /// Both mark the spare copies of each hero.
    void OnSelectDiassembleHero() { SelectSpares(false); }
    void SelectDiassembleHeroFromSummon() { SelectSpares(true); }

    void Bind(Binder& layout) override;

    std::vector<Shared<CHeroData>> m_ListData;

private:
    void Update() override;
    void OnDisable() override;
    void ShowTab(eCharacterType tab);
    void SetItemData(HeroListItem& cell, int index);
    void OnItemPress();
    void OnItemRelease(HeroListItem& cell);
    void OnTap(HeroListItem& cell);

    // HeroListSelection.cpp
    std::vector<Shared<CHeroData>> MarkedHeroes() const;
    void ShowLongPressLabel();
    int UpdateAlertLabel();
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
    Ref<Node> m_SelectModeAlert;
    Ref<Node> m_SelectModeHint;
    Ref<Node> m_SelectModeButtons;
    Ref<Label> m_SelectModeLabel;
    Ref<Node> m_LockIcon;
    Ref<Node> m_UnLockIcon;
    Ref<Label> m_LockLabel;
    Ref<LEDBox> m_DiassemableLED;

    HeroFilter m_Filter;
    OnPick OnSelectHero;
    Shared<CHeroData> m_CurrentHeroData;
    eCharacterType m_hCharacterType = eCharacterType::None;
    eHeroSort m_hHeroSortType = eHeroSort::CP;
    bool m_bCancelEvent = false;
    /// The lock button locks; otherwise it unlocks.
    bool m_bLockButtonState = true;
    bool m_bDiassembleFromSummon = false;
};
