/*
 * Draws one command for a door: a first roll picks an ally attack, an enemy attack or an item, and
 * a second decides who gets the item.
 */
#include "battle/flow/box/CommandRoll.h"

#include "battle/units/Chance.h"

namespace {

/// Bounds on a roll from 0 to 9999.
struct Odds {
    int allyAttackBelow;
    int enemyAttackBelow;
    /// For the second roll, which decides who gets an item in an arena.
    int enemyItemAbove;
};

Odds OddsOf(bool pvp, bool allyLimited, bool enemyLimited) {
    // In an arena this gives 40% ally attacks, 40% enemy attacks and 20% items; elsewhere 44%, 36%
    // and 20%.
    if (allyLimited == enemyLimited) return {pvp ? 4000 : 4400, 8000, 5000};
    if (enemyLimited) return {5000, 8000, 6250};
    return {3000, pvp ? 8000 : 9000, 3750};
}

eTobbleItemType RollItem() {
    constexpr int kKinds = 5;
    // The remainder, 0 to 4, is added to Potion, so the five kinds must follow each other in the
    // enum. A draw of 7 gives the second kind after Potion.
    return static_cast<eTobbleItemType>(static_cast<int>(eTobbleItemType::Potion) +
                                        Random::Game().Range(1, 3000) % kKinds);
}

}  // namespace

TobbleCommand CommandRoll::Roll(bool pvp, bool allyLimited, bool enemyLimited) {
    using enum eTobbleCommandType;
    const Odds odds = OddsOf(pvp, allyLimited, enemyLimited);
    const int roll = Chance::Roll();
    if (roll < odds.allyAttackBelow) return {Attack_Ally};
    if (roll < odds.enemyAttackBelow) return {Attack_Enemy};

    // The second roll is drawn outside an arena too, but there the item always goes to the ally.
    const bool forEnemy = Chance::Roll() > odds.enemyItemAbove && pvp;
    return {forEnemy ? Item_Enemy : Item_Ally, RollItem()};
}
