#pragma once

#include "engine/json/JsonMembers.h"

/// One reward of a battle.
struct CAddItem {
    /// `type` is an eItemCategory. `value` is the serial of new equipment, or the code of anything else.
    JSON_FIELDS(Text, type, value, count);
};
