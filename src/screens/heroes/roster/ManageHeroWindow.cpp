/*
 * Runs the roster in two modes, one for browsing and one for picking a hero, on top of a list that
 * holds the selection. InitList sets up the mode, filter and callback for each use. A pick and
 * going back both leave through OnCloseWindow, and the callback tells them apart by the selected
 * hero.
 */
#include "screens/heroes/roster/ManageHeroWindow.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/heroes/roster/HeroList.h"
#include "screens/heroes/roster/HeroSortWindow.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(ManageHeroWindow);

void ManageHeroWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_HeroList, m_HeroSortWindow, m_Title, m_SortBtnLabel, m_SelectDiassembleButton);
    BIND_ACTIONS(layout, OnSortView);
}

void ManageHeroWindow::ShowManageHeroWindow(OnClose onClose, eHeroItemMode mode, HeroFilter filter) {
    ShowWindow();
    InitList(std::move(onClose), mode, std::move(filter));
}

void ManageHeroWindow::InitList(OnClose onClose, eHeroItemMode mode, HeroFilter filter) {
    OnCloseManagerHeroWindowDelegate = std::move(onClose);
    m_hMode = mode;
    m_Filter = std::move(filter);
    const bool picking = mode == eHeroItemMode::Select;
    m_Title->SetText(GetString(picking ? "LABEL_ROSTER_PICK" : "LABEL_ROSTER"));
    m_SelectDiassembleButton->SetActive(!picking);
    m_HeroSortWindow->HideWindow();
    // An earlier selection has to go, or going back could report it as a new pick.
    ClearSelectoin();
    m_HeroList->Init([this](HeroList&) { OnSelectHero(); }, mode, m_Filter);
}

void ManageHeroWindow::OnSelectHero() {
    // In the other modes a selection leaves the roster open.
    if (m_hMode == eHeroItemMode::Select) OnCloseWindow();
}

void ManageHeroWindow::OnCloseWindow() {
    // The callback comes first and is what hides the window; nothing else here does.
    Invoke(OnCloseManagerHeroWindowDelegate, *this);
    m_HeroList->OnReleaseSelectMode();
}

Shared<CHeroData> ManageHeroWindow::GetCurrentHeroData() const {
    return m_HeroList->GetCurrentHeroData();
}

int64_t ManageHeroWindow::GetCurrentHeroSID() const {
    const auto hero = GetCurrentHeroData();
    return hero ? hero->hr_sid_i() : 0;
}

void ManageHeroWindow::ClearSelectoin() {
    m_HeroList->ClearSelection();
}

void ManageHeroWindow::ShowRefesh() {
    ShowWindow();
    UpdateList();
}

void ManageHeroWindow::UpdateList() {
    m_HeroList->RefreshList();
}

void ManageHeroWindow::BackupListStatus() {
    back_hDelegate = OnCloseManagerHeroWindowDelegate;
    back_hMode = m_hMode;
    back_Filter = m_Filter;
    // Only the copy loses these two limits; the filter in use keeps them until RestoreListStatus
    // runs InitList.
    back_Filter.m_hLimitedHeroCode.reset();
    back_Filter.m_hGameType = eGameType::None;
}

void ManageHeroWindow::RestoreListStatus() {
    InitList(back_hDelegate, back_hMode, back_Filter);
}

void ManageHeroWindow::OnSortView() {
    if (m_HeroSortWindow->IsVisible()) return m_HeroSortWindow->OnCloseWindow();
    m_HeroSortWindow->SetCloseEventHandler([this] {
        // Closing the menu without a new choice leaves the orders equal, so the list is not sorted
        // again.
        if (m_HeroSortWindow->m_eHeroSort != m_HeroList->GetSortType()) SortBy(m_HeroSortWindow->m_eHeroSort);
    });
    m_HeroSortWindow->ShowWindow();
}

void ManageHeroWindow::SortBy(eHeroSort key) {
    // Set first because the caption is made from the menu's order. When the menu's own close
    // handler calls, the value is already the same.
    m_HeroSortWindow->m_eHeroSort = key;
    m_HeroSortWindow->SetCurrentSortingLabel(*m_SortBtnLabel);
    m_HeroList->SetSortType(key);
    m_HeroList->Refresh(true);
}
