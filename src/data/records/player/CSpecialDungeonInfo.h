#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/JsonMembers.h"

/// One slot of the special dungeon list.
struct CSpecialDungeonInfoData {
    int sd_type_i = 0;
    int64_t sd_date_i = 0;
};

/// The four special dungeons on offer, and the times from which they can be played.
struct CSpecialDungeonInfo {
    JSON_TEXTS("0", sd_type1, sd_type2, sd_type3, sd_type4, sd_date1, sd_date2, sd_date3, sd_date4);

    /// The slots, the one that opens first at the front.
    std::vector<CSpecialDungeonInfoData> GetDataList() const;
};
