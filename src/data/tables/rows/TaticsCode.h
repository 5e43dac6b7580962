#pragma once

#include "data/Util.h"
#include "data/tables/LocalizedText.h"

/// A kind of tactic and the range of its strength.
struct TaticsCode {
    JSON_FIELDS(Text, tt_sid, tt_type, tt_value1_type, tt_value2_type, tt_value3_min, tt_value3_max, tt_floor);
    LOCALIZED_COLUMNS(tt_name);

    /// Where a strength lies in the range, from 0 to 1: the percentage that the tactic adds to combat power.
    float GetCPRatio(float strength) const {
        const float least = Util::ToFloat(tt_value3_min, -1);
        const float span = Util::ToFloat(tt_value3_max, -1) - least;
        return span == 0 ? 0 : (strength - least) / span;
    }
};
