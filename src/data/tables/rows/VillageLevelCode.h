#pragma once

#include "engine/json/JsonMembers.h"

/// What one level of a building costs, requires and gives.
struct VillageLevelCode {
    JSON_FIELDS(Text, vl_sid, vl_code, vl_level, vl_option_value, vl_price);
    JSON_FIELDS(Text, im_code1, im_code2, im_code3, im_cnt1, im_cnt2, im_cnt3);
    JSON_FIELDS(Text, vl_cond_village1, vl_cond_level1, vl_cond_village2, vl_cond_level2);
};
