#pragma once

#include "data/tables/LocalizedText.h"

/// A building of the village.
struct VillageCode {
    JSON_FIELDS(Text, vl_code_sid, vl_id, vl_maxlevel, vl_type);
    LOCALIZED_COLUMNS(vl_name);
    LOCALIZED_COLUMNS(vl_option);
};
