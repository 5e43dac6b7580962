#pragma once

#include "engine/json/JsonMembers.h"

/// The player's points and league in one arena mode.
struct CArenaPointInfo {
    JSON_TEXTS("0", ap_arena, ap_point, ap_league);
};
