#pragma once

#include "data/tables/LocalizedText.h"

/// An area of the stage map, with its boss and its landscape.
struct DungeonAreaCode {
    JSON_FIELDS(Text, dn_sid, dn_area_code, dn_no, dn_face, hr_code, dn_place);
    LOCALIZED_COLUMNS(dn_name);
    LOCALIZED_COLUMNS(dn_ment);
};
