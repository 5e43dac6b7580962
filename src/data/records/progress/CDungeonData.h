#pragma once

#include "engine/json/JsonMembers.h"

/// The player's best result on one stage: dn_rate stars at difficulty dn_level.
struct CDungeonData {
    JSON_FIELDS(Text, dn_id, dn_area, dn_rate, dn_level, dn_cnt, dn_cleardate, dn_lastdate);
};
