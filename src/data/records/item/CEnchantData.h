#pragma once

#include <string_view>

#include "data/power/CombatStats.h"
#include "data/records/item/CEnchantItemInfoResultData_Resut.h"
#include "engine/json/JsonMembers.h"

/// The six enchant slots of one item, each of which adds to one stat.
struct CEnchantData : CombatStats {
    static constexpr int kSlotCount = 6;

    JSON_TEXTS("0", ec_sid, im_sid, mb_sid, sv_sid);
    JSON_TEXTS("0", ec_slot1_type, ec_slot1_value, ec_slot1_grade, ec_slot1_stone, ec_slot1_jewel_type,
               ec_slot1_jewel_value);
    JSON_TEXTS("0", ec_slot2_type, ec_slot2_value, ec_slot2_grade, ec_slot2_stone, ec_slot2_jewel_type,
               ec_slot2_jewel_value);
    JSON_TEXTS("0", ec_slot3_type, ec_slot3_value, ec_slot3_grade, ec_slot3_stone, ec_slot3_jewel_type,
               ec_slot3_jewel_value);
    JSON_TEXTS("0", ec_slot4_type, ec_slot4_value, ec_slot4_grade, ec_slot4_stone, ec_slot4_jewel_type,
               ec_slot4_jewel_value);
    JSON_TEXTS("0", ec_slot5_type, ec_slot5_value, ec_slot5_grade, ec_slot5_stone, ec_slot5_jewel_type,
               ec_slot5_jewel_value);
    JSON_TEXTS("0", ec_slot6_type, ec_slot6_value, ec_slot6_grade, ec_slot6_stone, ec_slot6_jewel_type,
               ec_slot6_jewel_value);
    JSON_TEXTS("0", ec_deletedate);

    /// Attack, defence and life of the last computation.
    float fAP = 0;
    float fDP = 0;
    float fLP = 0;

    /// The members of one slot.
    struct SlotFields {
        Text& type;  // an eStatType; below 1 the slot is empty
        Text& value;
        Text& grade;
        Text& stone;
        Text& jewelType;
        Text& jewelValue;  // thousandths for each grade
    };

    /// `number` runs from 1 to kSlotCount; any other throws.
    SlotFields Slot(int number);
    /// A slot's member by name, such as "ec_slot3_grade", as a number.
    int operator[](std::string_view propertyName) const;

    float CalcCP();
    /// Both ignore a slot that does not exist.
    void SetEnchantData(const CEnchantItemInfoResultData_Resut& result);
    void SetEnchantData_Jewel(int slot, const Text& jewelType, const Text& jewelValue);
};
