#pragma once

#include "engine/json/JsonMembers.h"

/// The total experience at which a level ends.
struct LevelCode {
    JSON_FIELDS(Text, hr_level_code, hr_level_exp);
};
