/*
 * Switches a button between its looks and reports each tap, but not a state set from code, to the
 * callback.
 */
#include "shell/widgets/SimpleToggleButton.h"

#include "engine/layout/Binder.h"

REGISTER_COMPONENT(SimpleToggleButton);

void SimpleToggleButton::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_OnArea, m_OffArea);
    BIND_OPTIONAL(layout, m_ThreeState);
    BIND_ACTIONS(layout, OnToggle);
}

void SimpleToggleButton::SetToggleState(bool on, OnChange onChange, bool threeState) {
    m_bState = on;
    m_hDelgate = std::move(onChange);
    m_bThreeState = threeState;
    UpdateButtonState();
}

void SimpleToggleButton::OnToggle() {
    // Worked out before `m_bState` changes, since it needs the old value. From on, the third state
    // keeps `m_bState` true; from the third, both become false.
    m_bThreeState = m_bState && m_ThreeState && !m_bThreeState;
    m_bState = !m_bState || m_bThreeState;
    UpdateButtonState();
    Invoke(m_hDelgate, m_bState);
}

void SimpleToggleButton::UpdateButtonState() {
    m_OnArea->SetActive(m_bState && !m_bThreeState);
    m_OffArea->SetActive(!m_bState && !m_bThreeState);
    if (m_ThreeState) m_ThreeState->SetActive(m_bThreeState);
}
