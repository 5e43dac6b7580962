/*
 * Pairs each type with its date as numbers, then sorts the pairs by date.
 */
#include "data/records/player/CSpecialDungeonInfo.h"

#include <algorithm>

#include "data/Util.h"

std::vector<CSpecialDungeonInfoData> CSpecialDungeonInfo::GetDataList() const {
    const auto slot = [](const Text& type, const Text& date) {
        return CSpecialDungeonInfoData{Util::ToInt(type, -1), Util::ToLong(date, -1)};
    };
    std::vector slots{slot(sd_type1, sd_date1), slot(sd_type2, sd_date2), slot(sd_type3, sd_date3),
                      slot(sd_type4, sd_date4)};
    // The stable sort keeps slots with equal dates in their numbered order; an unreadable date
    // becomes -1 and sorts before 0.
    std::ranges::stable_sort(slots, {}, &CSpecialDungeonInfoData::sd_date_i);
    return slots;
}
