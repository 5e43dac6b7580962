/*
 * Derives deck slots from the player's level, and the prices of raising a hero from its level,
 * grade and kind.
 */
#include "data/rules/HeroRules.h"

#include <algorithm>

#include "data/Util.h"
#include "data/tables/rows/HeroCode.h"
#include "engine/core/Math.h"

namespace HeroRules {
namespace {

constexpr int kStartingSlots = 2;
constexpr int kLevelsPerSlot = 5;

}  // namespace

int DeckLimit(int playerLevel) {
    // Level 12 opens 2 + 12 / 5 = 4 slots, and level 20 reaches the cap of 6. DeckSlotLevel is the
    // inverse and must change with it.
    return std::clamp(kStartingSlots + playerLevel / kLevelsPerSlot, kStartingSlots, kDeckSlots);
}

int DeckSlotLevel(int slot) {
    if (slot < kStartingSlots || slot >= kDeckSlots) return 0;
    return (slot - kStartingSlots + 1) * kLevelsPerSlot;
}

int64_t LevelUpPrice(int level, const HeroCode& hero) {
    const float cube = static_cast<float>(int64_t{level} * level * level);
    // Level 10 costs 5 * 1000 + 50 = 5050, or 10100 when doubled.
    const int64_t price = ToInt64(cube * 5.0f) + 50;
    const bool paysDouble = hero.hr_type_e() == eCharacterType::Leader || hero.IS_SECOND_HERO();
    return paysDouble ? price * 2 : price;
}

int GradeUpStoneCount(int grade) {
    if (grade < 7) return grade * 3;
    if (grade == 7) return grade * 5;
    if (grade == 8) return grade * 7;
    return grade * 8;
}

int RequestCount(const HeroCode& hero) {
    return std::clamp(Util::ToInt(hero.hr_exchange, -1) / 10, 2, 8);
}

}  // namespace HeroRules
