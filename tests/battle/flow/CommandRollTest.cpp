/*
 * Pins down the odds of command rolls and the number tables of the battle rules. Instead of
 * sampling, the roll tests script the random source and walk through equally spaced draws, so the
 * counts are exact and the same on each run.
 */
#include "battle/flow/box/CommandRoll.h"

#include <gtest/gtest.h>

#include "data/rules/BattleRules.h"
#include "engine/core/Random.h"

namespace {

using enum eTobbleCommandType;

struct Odds {
    bool pvp, allyLimited, enemyLimited;
    /// Out of 10,000 first rolls, and of 10,000 second rolls after an item.
    int allyAttacks, enemyAttacks, enemyItems;
};

// Takes the middle of a slot, so rounding cannot push a draw over a border: roll 0 of 10000 gives
// 0.00005.
double Draw(int roll, int range) {
    return (roll + 0.5) / range;
}

TEST(CommandRoll, EveryDrawCountedGivesTheOdds) {
    const Odds cases[] = {
        {false, false, false, 4400, 3600, 0},   {false, true, true, 4400, 3600, 0},
        {false, false, true, 5000, 3000, 0},    {false, true, false, 3000, 6000, 0},
        {true, false, false, 4000, 4000, 4999}, {true, true, true, 4000, 4000, 4999},
        {true, false, true, 5000, 3000, 3749},  {true, true, false, 3000, 5000, 6249},
    };
    for (const Odds& odds : cases) {
        SCOPED_TRACE(&odds - cases);
        std::map<eTobbleCommandType, int> first, second;
        for (int roll = 0; roll < 10000; ++roll) {
            Random::Game().Script({Draw(roll, 10000)});
            ++first[CommandRoll::Roll(odds.pvp, odds.allyLimited, odds.enemyLimited).COMMAND_TYPE];
            // The first draw is the top slot, beyond the attacks in all rows (at most 9000 of
            // 10000), so an item follows and the second draw picks its side.
            Random::Game().Script({Draw(9999, 10000), Draw(roll, 10000)});
            ++second[CommandRoll::Roll(odds.pvp, odds.allyLimited, odds.enemyLimited).COMMAND_TYPE];
        }
        // A command that never came up is created here with count 0, which is what the rows with 0
        // enemy items compare against.
        EXPECT_EQ(first[Attack_Ally], odds.allyAttacks);
        EXPECT_EQ(first[Attack_Enemy], odds.enemyAttacks);
        EXPECT_EQ(second[Item_Enemy], odds.enemyItems);
        EXPECT_EQ(second[Item_Ally], 10000 - odds.enemyItems);
    }
}

TEST(CommandRoll, PotionsAreOneDrawShortOfAFifth) {
    using enum eTobbleItemType;
    std::map<eTobbleItemType, int> items;
    // 2999 draws over five items leave one short: 599 + 4 * 600 = 2999.
    for (int draw = 0; draw < 2999; ++draw) {
        Random::Game().Script({Draw(9999, 10000), 0, Draw(draw, 2999)});
        ++items[CommandRoll::Roll(false, false, false).ITEM_TYPE];
    }
    EXPECT_EQ(items, (decltype(items){{Potion, 599}, {Fury, 600}, {Ice, 600}, {Lightning, 600}, {Shield, 600}}));
}

TEST(BattleRules, DamageDoublesAsAWaveDragsOn) {
    // The pairs sit on both sides of the steps: turn 19 still gives 1 and turn 20 gives 2.
    for (const auto& [turn, ratio] :
         std::map<int, float>{{19, 1}, {20, 2}, {29, 2}, {30, 4}, {49, 4}, {50, 8}, {79, 8}, {80, 16}}) {
        EXPECT_EQ(BattleRules::DamageRatio(turn), ratio) << turn;
    }
}

TEST(BattleRules, StarsWavesAndBossLevels) {
    // With 7 as first argument, 5 missing still earns three stars; with 8, one missing already
    // costs a star.
    EXPECT_EQ(BattleRules::Stars(7, 5), 3);
    for (const auto& [missing, stars] : std::map<int, int>{{-1, 1}, {0, 3}, {1, 2}, {2, 1}, {3, 1}}) {
        EXPECT_EQ(BattleRules::Stars(8, missing), stars) << missing;
    }
    for (const auto& [level, waves] : std::map<int, int>{{9, 3}, {12, 4}, {35, 6}, {99, 6}}) {
        EXPECT_EQ(BattleRules::SpecialDungeonWaves(level), waves) << level;
    }
    EXPECT_EQ(BattleRules::BossUnitLevel(3), 58);
    EXPECT_EQ(BattleRules::BossUnitLevel(10), 400);
}

}  // namespace
