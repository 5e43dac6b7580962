/*
 * Gives uniform access to the five numbered slots, and uses it to test for emptiness and to sum
 * the power percentage.
 */
#include "data/records/hero/CTaticsData.h"

#include <stdexcept>

#include "data/tables/CodeTables.h"

// The result refers to the record's own members, so writing through it changes the record; this is
// why the methods that use it are not const.
CTaticsData::SlotFields CTaticsData::Slot(int number) {
    switch (number) {
        case 1: return {tt_type1, tt_value1_1, tt_value1_2, tt_value1_3, tt_date1};
        case 2: return {tt_type2, tt_value2_1, tt_value2_2, tt_value2_3, tt_date2};
        case 3: return {tt_type3, tt_value3_1, tt_value3_2, tt_value3_3, tt_date3};
        case 4: return {tt_type4, tt_value4_1, tt_value4_2, tt_value4_3, tt_date4};
        case 5: return {tt_type5, tt_value5_1, tt_value5_2, tt_value5_3, tt_date5};
        default: throw std::out_of_range("There is no such tactics slot.");
    }
}

bool CTaticsData::IsEmpty() {
    for (int number = 1; number <= kSlotCount; ++number) {
        if (Util::ToInt(Slot(number).type, 0) > 0) return false;
    }
    return true;
}

float CTaticsData::GetCPRatio(const CodeTables& tables) {
    float ratio = 0;
    for (int number = 1; number <= kSlotCount; ++number) {
        const SlotFields slot = Slot(number);
        const int type = Util::ToInt(slot.type, -1);
        const Shared<TaticsCode> row = tables.GetTaticsCode(type);
        // Percentages are added, not compounded: rows that give 3 and 4.5 make 7.5. Empty slots
        // and types without a row add nothing.
        if (type > 0 && row) ratio += row->GetCPRatio(Util::ToFloat(slot.value3, -1));
    }
    return ratio;
}
