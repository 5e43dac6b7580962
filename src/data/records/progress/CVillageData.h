#pragma once

#include <cstdint>

#include "engine/json/JsonMembers.h"

/// The timers of the village: tower, farm, market, mine and circus.
struct CVillageData {
    static constexpr int kPlotCount = 9;

    JSON_TEXTS("0", vl_tower_date);
    /// When each plot was planted, and with what.
    JSON_TEXTS("0", vl_carrot_date1, vl_carrot_date2, vl_carrot_date3, vl_carrot_date4, vl_carrot_date5,
               vl_carrot_date6, vl_carrot_date7, vl_carrot_date8, vl_carrot_date9);
    JSON_TEXTS("0", vl_carrot_value1, vl_carrot_value2, vl_carrot_value3, vl_carrot_value4, vl_carrot_value5,
               vl_carrot_value6, vl_carrot_value7, vl_carrot_value8, vl_carrot_value9);
    JSON_TEXTS("0", vl_carrot_market_date, vl_carrot_market_cnt, vl_goldmine, vl_goldmine_cnt);
    JSON_TEXTS("0", vl_circus_date, vl_circus_cnt, vl_circus_reset_date, vl_circus_reset_cnt);

    /// For plot 1 to kPlotCount; 0 for any other.
    int64_t GetCarrotDate(int plot) const;
    int GetCarrotValue(int plot) const;
};
