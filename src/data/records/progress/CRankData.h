#pragma once

#include "engine/json/JsonMembers.h"

/// One row of a ranking.
struct CRankData {
    JSON_FIELDS(Text, rank_id, mb_sid, pl_name, pl_level, pl_language, rank_value, pl_1year);
};
