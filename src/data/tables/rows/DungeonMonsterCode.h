#pragma once

#include "engine/json/JsonMembers.h"

/// One wave of a stage: which monster set comes, and when.
struct DungeonMonsterCode {
    JSON_FIELDS(Text, dm_sid, dn_code, ms_code, dm_order);
};
