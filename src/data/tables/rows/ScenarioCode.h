#pragma once

#include "data/tables/LocalizedText.h"

/// The tale that introduces an area.
struct ScenarioCode {
    JSON_FIELDS(Text, sn_sid, dn_area);
    LOCALIZED_COLUMNS(sn_title);
    LOCALIZED_COLUMNS(sn_desc);
};
