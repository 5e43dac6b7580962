/*
 * Turns one slot's text fields into numbers, falling back to 0 for each, with the jewel's bonus
 * already worked into the value.
 */
#include "screens/items/enchant/Enchantment.h"

#include <algorithm>

#include "data/Util.h"
#include "data/records/item/CEnchantData.h"
#include "data/rules/ItemRules.h"

Enchantment Enchantment::Read(CEnchantData& enchants, int slot) {
    const CEnchantData::SlotFields fields = enchants.Slot(slot);
    const int grade = Util::ToInt(fields.grade, 0);
    // Clamped before use, so a field of -5 counts as 0 both in the bonus and in the result.
    const int jewelValue = std::max(0, Util::ToInt(fields.jewelValue, 0));
    return {.type = Util::ToInt(fields.type, 0),
            .value = ItemRules::ValueWithJewel(Util::ToInt(fields.value, 0), grade, jewelValue),
            .grade = grade,
            .stone = Util::ToInt(fields.stone, 0),
            .jewelType = Util::ToInt(fields.jewelType, 0),
            .jewelValue = jewelValue};
}
