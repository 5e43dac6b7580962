#pragma once

#include "engine/json/JsonMembers.h"

/// Whether one offer of the book shop has been bought.
struct CPlayerSetting_TodayBookItem {
    JSON_TEXTS("0", id, recv);
};
