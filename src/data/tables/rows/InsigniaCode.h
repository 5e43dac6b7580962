#pragma once

#include "engine/json/JsonMembers.h"

/// One level of one kind of insignia.
struct InsigniaCode {
    JSON_FIELDS(Text, is_code, is_type, is_level, is_needcnt, is_value, is_return, is_coin);
    /// The percentage by which it raises the main stat of its item's wearer.
    JSON_FIELDS(Text, is_avail);
};
