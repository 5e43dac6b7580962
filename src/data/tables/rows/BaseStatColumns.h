#pragma once

#include "engine/json/JsonMembers.h"

/// The two base stats of a piece of equipment: their eStatType numbers and their amounts.
struct BaseStatColumns {
    JSON_FIELDS(Text, im_type1, im_type2, im_value1, im_value2);
};
