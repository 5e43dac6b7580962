#pragma once

#include "engine/json/JsonMembers.h"

/// The switches of the options window, each "ON" or "OFF".
struct LocalSettings_Option {
    JSON_TEXTS("ON", m_Music, m_EffectSound, m_Push);
    JSON_TEXTS("OFF", m_PushNightMode, m_ZOOM);
    JSON_TEXTS("ON", m_PAUSE);
    JSON_TEXTS("OFF", m_VIBRATE);
};
