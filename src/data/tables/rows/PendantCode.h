#pragma once

#include "data/tables/LocalizedText.h"
#include "data/tables/rows/BaseStatColumns.h"

/// One design of pendant, which decides its base stats.
struct PendantCode : BaseStatColumns {
    JSON_BASE(BaseStatColumns);
    JSON_FIELDS(Text, im_costume);
    LOCALIZED_COLUMNS(im_name);
};
