/*
 * Adds a gift picture, its count and a check mark to a day cell, and swaps the gift for the check
 * mark once the day is taken.
 */
#include "screens/progress/attendance/AttendButton.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/widgets/TooltipLauncher.h"

REGISTER_COMPONENT(AttendButton);

void AttendButton::Bind(Binder& layout) {
    AttendCell::Bind(layout);
    BIND_FIELDS(layout, m_Item, m_Check, m_CountLabel);
}

void AttendButton::SetItem(int nItemCode, int count) {
    m_Item->SetSprite(SessionData::Instance().GetItemIcon(nItemCode, 0, 1));
    m_CountLabel->SetText("x" + ToText(count));
    TooltipLauncher::ShowCount(m_Item->GetNode(), count);
}

void AttendButton::SetState(AttendState hState) {
    // The backgrounds are private to the base, so it has to switch them.
    AttendCell::SetState(hState);
    const bool taken = hState == AttendState::Blue;
    m_Item->SetActive(!taken);
    m_CountLabel->SetActive(!taken);
    m_Check->SetActive(taken);
    // White text goes with the gray background and black with the white one; on blue the count is
    // hidden.
    m_CountLabel->SetColor(hState == AttendState::Gray ? Color::White : Color::Black);
}
