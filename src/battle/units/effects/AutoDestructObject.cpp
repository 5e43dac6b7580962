/*
 * Starts a countdown when the node is enabled, then deactivates or destroys it; an enable that
 * finds m_bStart still set removes the node at once.
 */
#include "battle/units/effects/AutoDestructObject.h"

#include "engine/layout/Binder.h"

REGISTER_COMPONENT(AutoDestructObject);

void AutoDestructObject::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Delay, m_bOnlyDeactive, m_bDestroyOnDiable);
}

void AutoDestructObject::OnEnable() {
    if (m_bStart) {
        Remove();
        return;
    }
    m_bStart = true;
    StartRoutine(&AutoDestructObject::DelayedDestroyItem);
}

void AutoDestructObject::OnDisable() {
    if (m_bDestroyOnDiable) GetNode().Destroy();
}

Routine AutoDestructObject::DelayedDestroyItem() {
    co_await Seconds(m_Delay);
    Remove();
}

void AutoDestructObject::Remove() {
    // Cleared first so that a node which is only deactivated counts down afresh when next enabled.
    m_bStart = false;
    if (m_bOnlyDeactive) {
        SetActive(false);
    } else {
        GetNode().Destroy();
    }
}
