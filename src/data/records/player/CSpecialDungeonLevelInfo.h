#pragma once

#include "engine/json/JsonMembers.h"

/// How far the player has come in one special dungeon.
struct CSpecialDungeonLevelInfo {
    JSON_TEXTS("0", sd_level_type);
    JSON_TEXTS("1", sd_level_level);
    JSON_TEXTS("0", sd_level_progress, sd_level_recv);
};
