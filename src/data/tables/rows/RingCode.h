#pragma once

#include "data/tables/LocalizedText.h"
#include "data/tables/rows/BaseStatColumns.h"

/// One design of ring, which decides its base stats.
struct RingCode : BaseStatColumns {
    JSON_BASE(BaseStatColumns);
    JSON_FIELDS(Text, im_costume);
    LOCALIZED_COLUMNS(im_name);
};
