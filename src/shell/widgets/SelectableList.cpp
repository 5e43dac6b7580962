/*
 * Runs multi-select for a list and keeps its bar in step with the marks. `Watch` hooks up a cell:
 * its press shows the hint, its long press turns the mode on, and its release runs the tap and
 * counts again. The mode itself is static state in `SelectableCell`, so it is switched off when
 * the list is disabled.
 */
#include "shell/widgets/SelectableList.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/GetString.h"
#include "shell/widgets/SelectableCell.h"

void SelectableList::Bind(Binder& layout) {
    ScrollList::Bind(layout);
    BIND_FIELDS(layout, m_SelectModeAlert, m_SelectModeHint, m_SelectModeButtons, m_SelectModeLabel);
    BIND_OPTIONAL(layout, m_LockIcon, m_UnLockIcon, m_LockLabel);
    BIND_ACTIONS(layout, OnReleaseSelectMode);
}

void SelectableList::Update() {
    // The finger passes over cells to mark them during a long press, so the list must not follow
    // it.
    SelectableCell::LONG_PRESS_MODE ? StopMoving() : PreUpdate();
}

// A list can be hidden without being closed, and the cells of other windows must not go on marking.
void SelectableList::OnDisable() {
    SelectableCell::IS_SELECT_MODE = false;
    SelectableCell::LONG_PRESS_MODE = false;
}

bool SelectableList::IsSelectMode() {
    return SelectableCell::IS_SELECT_MODE;
}

int SelectableList::SetSelectMode(bool on) {
    SelectableCell::IS_SELECT_MODE = on;
    m_SelectModeAlert->SetActive(on);
    return UpdateAlertLabel();
}

void SelectableList::OnReleaseSelectMode() {
    // The mode goes off first, so that the `UpdateAlertLabel` inside returns at once instead of
    // coming back here over a count of zero. The refill at the end lets the cells in sight show
    // that they are unmarked.
    SetSelectMode(false);
    UnmarkAll();
    AddRageValue(true);
}

void SelectableList::Watch(SelectableCell& cell, bool allowMultiSelect, Action onTap) {
    cell.OnPressDelegate = allowMultiSelect ? Action([this] { OnItemPress(); }) : nullptr;
    // Without this callback the cell does not even start its long-press timer.
    cell.OnLongPressDelegate = allowMultiSelect ? Action([this] { SetSelectMode(true); }) : nullptr;
    cell.OnReleaseDelegate = [this, &cell, onTap = std::move(onTap)] { OnItemRelease(cell, onTap); };
}

void SelectableList::OnItemPress() {
    if (!IsSelectMode()) ShowLongPressLabel();
}

void SelectableList::OnItemRelease(const SelectableCell& cell, const Action& onTap) {
    if (!IsSelectMode()) m_SelectModeAlert->SetActive(false);
    if (!cell.m_bDraging) Invoke(onTap);
    // Counted after the cell and `onTap` have done their part, so unmarking the last entry ends
    // the mode here.
    UpdateAlertLabel();
}

void SelectableList::ShowLongPressLabel() {
    m_SelectModeAlert->SetActive(true);
    m_SelectModeHint->SetActive(true);
    m_SelectModeButtons->SetActive(false);
}

int SelectableList::UpdateAlertLabel() {
    if (!IsSelectMode()) return 0;
    const int marked = CountMarked();
    if (marked == 0) {
        OnReleaseSelectMode();
        return 0;
    }
    m_SelectModeHint->SetActive(false);
    m_SelectModeButtons->SetActive(true);
    m_SelectModeLabel->SetText(GetString("IDS_SELECT_MODE", marked));
    if (m_LockLabel) ShowLockButton();
    return marked;
}

void SelectableList::ShowLockButton() {
    m_bLockButtonState = !IsFirstMarkedLocked();
    m_LockIcon->SetActive(m_bLockButtonState);
    m_UnLockIcon->SetActive(!m_bLockButtonState);
    m_LockLabel->SetText(GetString(m_bLockButtonState ? "LABEL_LOCK" : "LABEL_UNLOCK"));
}
