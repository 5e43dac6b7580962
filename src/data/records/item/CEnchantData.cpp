/*
 * Holds an item's enchants: it works out the stats and power they give, and takes over the slots
 * that a reply reports. The computation and the setters reach the numbered members through Slot,
 * whose references write straight into the record. The setters do not recompute anything, so the
 * stats and sums stay as they were until the next CalcCP.
 */
#include "data/records/item/CEnchantData.h"

#include <stdexcept>

#include "data/Util.h"
#include "data/rules/ItemRules.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace {

// Lets the setters turn away a bad number before Slot would throw.
bool IsSlot(int number) {
    return number >= 1 && number <= CEnchantData::kSlotCount;
}

int ValueWithJewel(const CEnchantData::SlotFields& slot) {
    return ItemRules::ValueWithJewel(Util::ToInt(slot.value, 0), Util::ToInt(slot.grade, 0),
                                     Util::ToInt(slot.jewelValue, 0));
}

}  // namespace

CEnchantData::SlotFields CEnchantData::Slot(int number) {
    switch (number) {
        case 1:
            return {ec_slot1_type,  ec_slot1_value,      ec_slot1_grade,
                    ec_slot1_stone, ec_slot1_jewel_type, ec_slot1_jewel_value};
        case 2:
            return {ec_slot2_type,  ec_slot2_value,      ec_slot2_grade,
                    ec_slot2_stone, ec_slot2_jewel_type, ec_slot2_jewel_value};
        case 3:
            return {ec_slot3_type,  ec_slot3_value,      ec_slot3_grade,
                    ec_slot3_stone, ec_slot3_jewel_type, ec_slot3_jewel_value};
        case 4:
            return {ec_slot4_type,  ec_slot4_value,      ec_slot4_grade,
                    ec_slot4_stone, ec_slot4_jewel_type, ec_slot4_jewel_value};
        case 5:
            return {ec_slot5_type,  ec_slot5_value,      ec_slot5_grade,
                    ec_slot5_stone, ec_slot5_jewel_type, ec_slot5_jewel_value};
        case 6:
            return {ec_slot6_type,  ec_slot6_value,      ec_slot6_grade,
                    ec_slot6_stone, ec_slot6_jewel_type, ec_slot6_jewel_value};
        default: throw std::out_of_range("There is no such enchant slot.");
    }
}

// The prefix test keeps other members, such as ec_sid, from being read this way. An unknown name
// is logged and yields 0, which a caller cannot tell from a stored zero.
int CEnchantData::operator[](std::string_view propertyName) const {
    const Text* member = propertyName.starts_with("ec_slot") ? Json::FindText(*this, propertyName) : nullptr;
    if (member) return Util::ToInt(*member, 0);
    Log::Error("Unknown Variable!");
    return 0;
}

float CEnchantData::CalcCP() {
    // The slots are added onto the stats, so without this a second call would count them twice.
    ClearStats();
    for (int number = 1; number <= kSlotCount; ++number) {
        const SlotFields slot = Slot(number);
        AddStat(Util::ToInt(slot.type, 0), static_cast<float>(ValueWithJewel(slot)));
    }
    // Kept beside the returned power because the item adds them to its own attack, defence and
    // life sums.
    fAP = AttackSum();
    fDP = DefenceSum();
    fLP = fEnergy;
    return WeightedPower();
}

void CEnchantData::SetEnchantData(const CEnchantItemInfoResultData_Resut& result) {
    // A slot number that cannot be read becomes 0, which is no slot, so the whole reply is
    // ignored.
    const int number = Util::ToInt(result.ec_slot_num, 0);
    if (!IsSlot(number)) return;
    // Const covers only the set of references; the assignments below still change the record.
    const SlotFields slot = Slot(number);
    slot.type = result.ec_slot_type;
    slot.value = result.ec_slot_value;
    slot.grade = result.ec_slot_grade;
    slot.stone = result.ec_slot_stone;
    SetEnchantData_Jewel(number, result.ec_slot_jewel_type, result.ec_slot_jewel_value);
}

void CEnchantData::SetEnchantData_Jewel(int slot, const Text& jewelType, const Text& jewelValue) {
    if (!IsSlot(slot)) return;
    Slot(slot).jewelType = jewelType;
    Slot(slot).jewelValue = jewelValue;
}
