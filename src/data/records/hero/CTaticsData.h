#pragma once

#include "engine/json/JsonMembers.h"

class CodeTables;

/// The five tactics slots of one hero.
struct CTaticsData {
    static constexpr int kSlotCount = 5;

    JSON_TEXTS("0", tt_sid, hr_sid, mb_sid);
    JSON_TEXTS("0", tt_type1, tt_value1_1, tt_value1_2, tt_value1_3);
    JSON_TEXTS("0", tt_type2, tt_value2_1, tt_value2_2, tt_value2_3);
    JSON_TEXTS("0", tt_type3, tt_value3_1, tt_value3_2, tt_value3_3);
    JSON_TEXTS("0", tt_type4, tt_value4_1, tt_value4_2, tt_value4_3);
    JSON_TEXTS("0", tt_type5, tt_value5_1, tt_value5_2, tt_value5_3);
    JSON_TEXTS("0", tt_date1, tt_date2, tt_date3, tt_date4, tt_date5);

    /// The members of one slot.
    struct SlotFields {
        Text& type;
        Text& value1;
        Text& value2;
        Text& value3;
        Text& date;
    };

    /// `number` runs from 1 to kSlotCount; any other throws.
    SlotFields Slot(int number);
    bool IsEmpty();
    /// The percentage that these tactics add to a leader's combat power.
    float GetCPRatio(const CodeTables& tables);
};
