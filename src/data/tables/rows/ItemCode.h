#pragma once

#include "data/tables/LocalizedText.h"
#include "data/tables/rows/BaseStatColumns.h"

/// A kind of equipment.
struct ItemCode : BaseStatColumns {
    JSON_BASE(BaseStatColumns);
    JSON_FIELDS(Text, im_code, im_type, hr_class, im_price);
    LOCALIZED_COLUMNS(im_name);
    LOCALIZED_COLUMNS(im_evolution_text);
    JSON_FIELDS(Text, im_inc1, im_inc2, im_inc_grade1, im_inc_grade2);
    /// The bonus of one evolution step, the material it takes, and the option that the last steps grant.
    JSON_FIELDS(Text, im_evolution_value, im_evolution_item, im_last_evolution);
    /// The option code of the stat that an insignia on this item raises.
    JSON_TEXTS("0", im_base_avail);
};
