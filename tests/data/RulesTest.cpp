/*
 * Checks the rule functions at the edges of their ranges, with plain arguments or a bare row and
 * no session or fixture.
 */
#include <gtest/gtest.h>

#include "data/rules/GameModeRules.h"
#include "data/rules/HeroRules.h"
#include "data/rules/ItemCodeRules.h"
#include "data/tables/rows/HeroCode.h"

TEST(HeroRules, ADeckSlotOpensEveryFiveLevels) {
    // The limit fits 2 + level / 5 in whole numbers, capped at 6: level 19 gives 2 + 3 = 5. The
    // slots in the second loop count from zero, so slot 2 is the third and opens at level 5, while
    // slot 6 is past the end and gives 0.
    for (const auto& [level, slots] : {std::pair(-1, 2), {4, 2}, {5, 3}, {19, 5}, {20, 6}, {60, 6}}) {
        EXPECT_EQ(HeroRules::DeckLimit(level), slots) << level;
    }
    for (const auto& [slot, level] : {std::pair(1, 0), {2, 5}, {5, 20}, {6, 0}})
        EXPECT_EQ(HeroRules::DeckSlotLevel(slot), level);
}

TEST(HeroRules, LeadersAndPartnersPayDoubleForALevel) {
    const auto price = [](int level, const char* type, const char* second) {
        HeroCode hero;
        hero.hr_type = type;
        hero.hr_second = second;
        return HeroRules::LevelUpPrice(level, hero);
    };
    // The prices fit 5 × level³ + 50, doubled for type 1 or a row with a partner: level 10 costs
    // 5,050 × 2 = 10,100. The price at level 1024 no longer fits 32 bits.
    EXPECT_EQ(price(1, "2", "0"), 55);
    EXPECT_EQ(price(10, "1", "0"), 10'100);
    EXPECT_EQ(price(10, "2", "1000"), 10'100);
    EXPECT_EQ(price(1024, "1", "0"), 10'737'418'340);
}

TEST(HeroRules, StoneCounts) {
    for (const auto& [grade, stones] : {std::pair(6, 18), {7, 35}, {8, 56}, {9, 72}})
        EXPECT_EQ(HeroRules::GradeUpStoneCount(grade), stones);
    for (const auto& [exchange, stones] : {std::pair("19", 2), {"55", 5}, {"100", 8}}) {
        HeroCode hero;
        hero.hr_exchange = exchange;
        EXPECT_EQ(HeroRules::RequestCount(hero), stones);
    }
}

TEST(GameModeRules, ModesBelongToTheirFamilies) {
    using namespace GameModeRules;
    // Against a player, leaders only, special dungeon proper, special in the wide sense, boss.
    const std::pair<int, const char*> cases[] = {
        {1, "-----"},    {2, "P----"},    {3, "PL---"},     {5, "P----"},     {1003, "-----"},  {1004, "PL---"},
        {2003, "PL---"}, {3003, "-----"}, {10009, "--DS-"}, {20001, "---SB"}, {30000, "---S-"}, {30001, "P--S-"},
    };
    for (const auto& [code, expected] : cases) {
        const eGameType type{code};
        // One letter for each family in a fixed order, so a failure shows which check disagrees.
        // Families may overlap: 30001 is both against a player and special.
        const std::string families = {IsPVPMode(type) ? 'P' : '-', IsLeaderPVPMode(type) ? 'L' : '-',
                                      IsSpecialDungeonMode(type) ? 'D' : '-', IsSpecialDungeon(type) ? 'S' : '-',
                                      IsBossDungeonType(type) ? 'B' : '-'};
        EXPECT_EQ(families, expected) << code;
    }
}

TEST(ItemCodeRules, CategoriesEndWhereTheirRangesDo) {
    using enum eItemCategory;
    for (const auto& [code, category] :
         {std::pair(99, MONEY), {100, None}, {19999, CONSUMABLE}, {29999, None}, {49999, WEAPON}, {50000, None}}) {
        EXPECT_EQ(ItemCodeRules::Category(code), category) << code;
    }
}
