#pragma once

#include "engine/json/JsonMembers.h"

/// One building of a village.
struct CVillageInfo {
    /// `vl_extra` counts the research steps that a tower has taken beyond its top level.
    JSON_TEXTS("0", vl_code, vl_level, vl_extra);

    /// What research adds to a tower's bonus.
    int EXTRA_VALUE() const;
};
