#pragma once

#include "engine/json/JsonMembers.h"

/// The experience that one hero gained, and where that leaves it.
struct CExpData {
    JSON_TEXTS("0", hr_sid, hr_level, hr_exp, hr_add_exp);
};
