#pragma once

#include "engine/json/JsonMembers.h"

/// One enchant slot as an enchant reply reports it.
struct CEnchantItemInfoResultData_Resut {
    JSON_FIELDS(Text, ec_slot_num, ec_slot_type, ec_slot_value, ec_slot_grade, ec_slot_stone, ec_slot_jewel_type,
                ec_slot_jewel_value);
};
