/*
 * Runs an endless routine, restarted on each enable, that waits 0.8 to 3 seconds and then shows
 * m_EyeObject for a tenth of a second.
 */
#include "battle/units/effects/EyeBlink.h"

#include "engine/core/Random.h"
#include "engine/layout/Binder.h"

REGISTER_COMPONENT(EyeBlink);

void EyeBlink::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_EyeObject);
}

Routine EyeBlink::BlinkProcess() {
    while (true) {
        co_await Seconds(Random::Cosmetic().Range(0.8f, 3.0f));
        m_EyeObject->SetActive(true);
        co_await Seconds(0.1f);
        m_EyeObject->SetActive(false);
    }
}
