/*
 * Maps a plot number to its separately named date and crop members, reading both as numbers with 0
 * as the fallback.
 */
#include "data/records/progress/CVillageData.h"

#include <array>

#include "data/Util.h"
#include "engine/core/Math.h"

int64_t CVillageData::GetCarrotDate(int plot) const {
    // The order of the pointers is the plot numbering: plot 1 is index 0, and plot 0 gives -1,
    // which `HasIndex` has to reject before the access.
    const std::array dates = {&vl_carrot_date1, &vl_carrot_date2, &vl_carrot_date3, &vl_carrot_date4, &vl_carrot_date5,
                              &vl_carrot_date6, &vl_carrot_date7, &vl_carrot_date8, &vl_carrot_date9};
    return HasIndex(dates, plot - 1) ? Util::ToLong(*dates[plot - 1], 0) : 0;
}

int CVillageData::GetCarrotValue(int plot) const {
    const std::array crops = {&vl_carrot_value1, &vl_carrot_value2, &vl_carrot_value3,
                              &vl_carrot_value4, &vl_carrot_value5, &vl_carrot_value6,
                              &vl_carrot_value7, &vl_carrot_value8, &vl_carrot_value9};
    return HasIndex(crops, plot - 1) ? Util::ToInt(*crops[plot - 1], 0) : 0;
}
