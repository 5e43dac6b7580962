#pragma once

#include "data/SessionData.h"

/// Developer keys and codes act only while this is on.
inline bool IsDeveloperMode() {
    const Shared<LocalSettings> settings = SessionData::Instance().LOCAL_SETTING;
    return settings && settings->KESTRANE_MODE == "TURN_ON";
}
