#pragma once

#include "engine/json/JsonMembers.h"

/// The three work tables of the craft shop, and its make area.
struct CCraftShopInfo {
    /// The consumable codes on offer, by table and slot.
    JSON_TEXTS("0", cs_slot1_1, cs_slot1_2, cs_slot1_3, cs_slot2_1, cs_slot2_2, cs_slot2_3, cs_slot3_1, cs_slot3_2,
               cs_slot3_3);
    JSON_TEXTS("0", cs_startdate1, cs_startdate2, cs_startdate3);
    /// "0" is idle and "1" ready to collect; anything else is the length of the work in seconds.
    JSON_TEXTS("0", cs_interval1, cs_interval2, cs_interval3);
    JSON_TEXTS("0", cs_make_item, cs_make_date);
};
