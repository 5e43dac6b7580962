#pragma once

#include "data/SessionData.h"
#include "engine/core/Log.h"

/// Marks the end of a battle, if the player has asked for that. A desktop has no motor, so only the log shows it.
inline void VibrateIfWanted() {
    if (SessionData::Instance().GetLocalSettingOption()->m_VIBRATE == "ON") Log::Info("Vibrate");
}
