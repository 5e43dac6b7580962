/*
 * Shows a day's state by lighting the one background that matches it and switching off the other
 * two, whatever was lit before.
 */
#include "screens/progress/attendance/AttendCell.h"

#include "engine/layout/Binder.h"

REGISTER_COMPONENT(AttendCell);

void AttendCell::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_BackColor_Blue, m_BackColor_White, m_BackColor_Gray);
}

void AttendCell::SetState(AttendState hState) {
    m_BackColor_Blue->SetActive(hState == AttendState::Blue);
    m_BackColor_White->SetActive(hState == AttendState::White);
    m_BackColor_Gray->SetActive(hState == AttendState::Gray);
}
