/*
 * Matches a hero's class to its weapon type, and an item's owner marks to the hero.
 */
#include "data/rules/EquipRules.h"

#include "data/records/hero/CHeroData.h"

namespace EquipRules {
namespace {

eEquipItemType WeaponOf(eCharacterClass heroClass) {
    switch (heroClass) {
        case eCharacterClass::Knight: return eEquipItemType::Sword;
        case eCharacterClass::Archer: return eEquipItemType::Bow;
        case eCharacterClass::Magician: return eEquipItemType::Wand;
        default: return eEquipItemType::None;
    }
}

}  // namespace

std::array<eEquipItemType, kHeroSlots> SlotsOf(const HeroCode& row) {
    using enum eEquipItemType;
    return {WeaponOf(row.hr_class_e()), Helmet, Armor, Glove, Shoes, Shield, Ring, Pendant};
}

bool IsOpenTo(const CItemData& item, const CHeroData& hero) {
    // The two marks differ in kind: `im_costume` holds a hero code, so another hero of the same
    // code passes, while `im_belong` holds the id of a single hero.
    return (!item.IsSpecial() || item.im_costume == hero.hr_code) && (!item.IsBound() || item.im_belong == hero.hr_sid);
}

}  // namespace EquipRules
