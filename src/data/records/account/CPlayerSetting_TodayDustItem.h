#pragma once

#include "engine/json/JsonMembers.h"

/// Whether one offer of the dust shop has been bought.
struct CPlayerSetting_TodayDustItem {
    JSON_TEXTS("0", id, recv);
};
