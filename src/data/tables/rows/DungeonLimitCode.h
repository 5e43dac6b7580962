#pragma once

#include "data/tables/LocalizedText.h"

/// A special dungeon and the heroes it admits.
struct DungeonLimitCode {
    JSON_FIELDS(Text, dn_limit_code, dn_limit_field, dn_limit_im_code, dn_area);
    JSON_FIELDS(Text, dn_limit_sprite, dn_limit_width, dn_limit_height);
    LOCALIZED_COLUMNS(dn_limit_name);
    LOCALIZED_COLUMNS(dn_limit_message);
    LOCALIZED_COLUMNS(dn_limit_cond);
};
