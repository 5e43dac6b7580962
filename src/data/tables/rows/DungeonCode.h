#pragma once

#include "engine/json/JsonMembers.h"

/// A story stage and what clearing it pays.
struct DungeonCode {
    JSON_FIELDS(Text, dn_sid, dn_code, dn_area, dn_no, dn_exp, dn_gold, dn_level);
};
