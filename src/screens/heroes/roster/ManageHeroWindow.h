#pragma once

#include <cstdint>
#include <functional>

#include "data/enums/eHeroSort.h"
#include "screens/heroes/roster/HeroFilter.h"
#include "screens/heroes/widgets/eHeroItemMode.h"
#include "shell/window/CWindow.h"

class HeroList;
class HeroSortWindow;
class Label;

/// The roster: the one window that lists the player's heroes, to look after them or to pick one.
class ManageHeroWindow : public CWindow {
public:
    /// Runs on a pick and on going back. It must hide the window, or else refuse the pick with `ClearSelectoin`.
    using OnClose = std::function<void(ManageHeroWindow&)>;

    void ShowManageHeroWindow(OnClose onClose, eHeroItemMode mode = eHeroItemMode::Manage, HeroFilter filter = {});
    /// Fills the window without showing it.
    void InitList(OnClose onClose, eHeroItemMode mode = eHeroItemMode::Manage, HeroFilter filter = {});
    void OnCloseWindow() override;

    /// The picked hero; empty, and 0, when the player went back.
    Shared<CHeroData> GetCurrentHeroData() const;
    int64_t GetCurrentHeroSID() const;
    void ClearSelectoin();
    eGameType GetGameType() const { return m_Filter.m_hGameType; }

    void ShowRefesh();
    void UpdateList();
    /// For a pick in the middle of browsing. The game type and the allowed kinds do not come back.
    void BackupListStatus();
    void RestoreListStatus();

    /// Sorts the list, and sets the menu and its button to match.
    void SortBy(eHeroSort key);
    void OnSortView();

    void Bind(Binder& layout) override;

    Ref<HeroList> m_HeroList;
    Ref<HeroSortWindow> m_HeroSortWindow;

private:
    void OnSelectHero();

    Ref<Label> m_Title;
    Ref<Label> m_SortBtnLabel;
    Ref<Node> m_SelectDiassembleButton;
    OnClose OnCloseManagerHeroWindowDelegate;
    eHeroItemMode m_hMode = eHeroItemMode::Select;
    HeroFilter m_Filter;

    OnClose back_hDelegate;
    eHeroItemMode back_hMode = eHeroItemMode::Select;
    HeroFilter back_Filter;
};
