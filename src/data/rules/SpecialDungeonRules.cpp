#include "data/rules/SpecialDungeonRules.h"

#include "data/Util.h"
#include "data/tables/rows/HeroCode.h"

bool SpecialDungeonRules::Admits(eGameType dungeon, const HeroCode& hero) {
    const auto has = [](const Text& property) { return Util::ToInt(property, 0) == 1; };
    switch (dungeon) {
        case eGameType::SPECIAL_DUNGEON1: return has(hero.hr_prop_sex);
        case eGameType::SPECIAL_DUNGEON2: return has(hero.hr_prop_wing);
        case eGameType::SPECIAL_DUNGEON3: return has(hero.hr_prop_weapon);
        case eGameType::SPECIAL_DUNGEON4: return has(hero.hr_prop_animal);
        case eGameType::SPECIAL_DUNGEON5: return has(hero.hr_prop_plant);
        case eGameType::SPECIAL_DUNGEON6: return has(hero.hr_prop_death);
        case eGameType::SPECIAL_DUNGEON7: return has(hero.hr_prop_naked);
        case eGameType::SPECIAL_DUNGEON8: return hero.hr_type_e() == eCharacterType::Leader;
        default: return false;
    }
}
