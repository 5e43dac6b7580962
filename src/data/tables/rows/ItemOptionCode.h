#pragma once

#include "data/tables/LocalizedText.h"

/// How a special option is named and shown.
struct ItemOptionCode {
    JSON_FIELDS(Text, im_option_sid, im_option_code, im_option_max, im_option_ratio, im_option_icon);
    LOCALIZED_COLUMNS(im_option_name);
    /// A stored value is shown divided by im_option_divid and followed by im_option_unit.
    JSON_FIELDS(Text, im_option_unit, im_option_divid);
};
