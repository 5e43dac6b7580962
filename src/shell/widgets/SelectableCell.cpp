/*
 * Turns the touches of one cell into taps and marks. A press starts a timer of 0.3 seconds, which
 * a drag or a release stops. If it runs out, the cell is marked and the static long-press state
 * tells the other cells which mark to take as the finger passes, until the release ends it.
 */
#include "shell/widgets/SelectableCell.h"

#include "engine/layout/Binder.h"

namespace {

constexpr float kLongPressTime = 0.3f;

}  // namespace

void SelectableCell::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_bSelectable);
    BIND_ACTIONS(layout, OnPressItem, OnDragStartItem, OnDragOver, OnReleaseItem);
}

void SelectableCell::OnPressItem() {
    m_bLongPress = m_bDraging = false;
    if (m_bSelectable && OnLongPressDelegate) RestartRoutine(&SelectableCell::PressCheckProcess);
}

Routine SelectableCell::PressCheckProcess() {
    co_await RealSeconds(kLongPressTime);
    m_bLongPress = true;
    if (m_bEnableLongPressWithSelectMode) {
        Invoke(OnLongPressDelegate);
        co_return;
    }
    Mark(!IS_SELECT_MODE || !IsSelect());
    LONG_PRESS_MODE = true;
    LONG_PRESS_VALUE = IsSelect();
    // Runs after `Mark`, since the callback that `SelectableList` sets counts the marks and ends
    // multi-select if there are none.
    if (!IS_SELECT_MODE) Invoke(OnLongPressDelegate);
}

void SelectableCell::OnDragStartItem() {
    Invoke(OnPressDelegate);
    m_bDraging = true;
    StopRoutine(&SelectableCell::PressCheckProcess);
}

void SelectableCell::OnDragOver() {
    if (LONG_PRESS_MODE && IS_SELECT_MODE) Mark(LONG_PRESS_VALUE);
}

void SelectableCell::OnReleaseItem() {
    StopRoutine(&SelectableCell::PressCheckProcess);
    const bool longPressTaken = m_bLongPress && m_bEnableLongPressWithSelectMode;
    // The finger also lifts from a cell whose window has gone meanwhile, and that is no tap.
    if (!longPressTaken && (m_bDraging || IsActiveInScene())) {
        // A long press has marked the cell already, and toggling here would undo it.
        if (m_bSelectable && IS_SELECT_MODE && !m_bLongPress && !m_bDraging) Mark(!IsSelect());
        Invoke(OnReleaseDelegate);
    }
    m_bLongPress = m_bDraging = false;
    LONG_PRESS_MODE = false;
}
