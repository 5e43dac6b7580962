/*
 * Computes the enemies, pay and entry test of the special dungeons from plain numbers and a hero's
 * table row, keeping no state. Level 100 is a turning point for both the enemies' growth and the
 * reward that closes a round.
 */
#include "data/rules/SpecialDungeonRules.h"

#include "data/Util.h"
#include "data/enums/eItemType.h"
#include "data/tables/rows/HeroCode.h"
#include "engine/core/Math.h"

namespace {

constexpr int kSteepLevel = 100;
constexpr int kSmallEnchantStone = 11001;
constexpr int kLargerEnchantStone = 11002;
constexpr int kGrandGift = 10790;

}  // namespace

int SpecialDungeonRules::EnemyLevel(int level) {
    // The clamp keeps levels below 100 from squaring a negative difference into extra strength. At
    // level 112 beyond is 12, which adds 120 to 346 and gives 466.
    const int beyond = std::max(level - kSteepLevel, 0);
    return 3 * level + 10 + ToInt32(static_cast<float>(beyond * beyond) / 6 * 5);
}

std::array<StageRules::BoxReward, 4> SpecialDungeonRules::Rewards(int prize, int level, int step) {
    const bool last = step >= kLevelsPerRound;
    const int64_t factor = last ? 3 : 1;
    // Steps 1 to 4 give as many small stones as their number, and step 5 gives five larger ones.
    // From level 100 on, one grand gift replaces those five.
    StageRules::BoxReward extra = {last ? kLargerEnchantStone : kSmallEnchantStone, step};
    if (last && level >= kSteepLevel) extra = {kGrandGift, 1};
    // Level 57 at step 5 pays 6 + 5 prize items and 3 * 12400 = 37200 coins. The level's part of
    // the prize count stops growing at level 140.
    return {{{prize, std::min(level / 10 + 1, 15) + (last ? 5 : 0)},
             extra,
             {static_cast<int>(eItemType::Coin), factor * (level * 200 + 1000)},
             {static_cast<int>(eItemType::Exp), factor * (level * 100 + 1000)}}};
}

bool SpecialDungeonRules::Admits(eGameType dungeon, const HeroCode& hero) {
    // A property counts only if it reads exactly 1. Dungeon 8 tests the hero's type instead.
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
