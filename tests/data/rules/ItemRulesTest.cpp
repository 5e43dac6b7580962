/*
 * Pins the prices and stages of improving an item: levels, limit breaks, evolution and jewels. The
 * rules are plain functions of an item and, for evolution, its table row, so no session is needed.
 * Piece and Row build just the fields that the rules are tried on, and the expected figures are
 * fixed game balance: a changed number here means a changed price for players.
 */
#include "data/rules/ItemRules.h"

#include <gtest/gtest.h>

#include "data/records/item/CItemData.h"
#include "data/rules/EventRules.h"

using namespace ItemRules;
using enum eEquipItemType;

namespace {

// Row plants this code as the evolution item, and an Evolve price must name it back.
constexpr int kCrest = 11301;
// Used as a costume; it doubles a sword's stones at limit 14 from 8 to 16.
constexpr int kSpecial = 1004;

/// `progress` is its level, its limit and its evolution alike.
CItemData Piece(eEquipItemType type, int rarity, int progress, int costume = 1) {
    CItemData item;
    item.im_code = ToText(type);
    item.im_rare = ToText(rarity);
    item.im_costume = ToText(costume);
    // One number serves all three because each rule is tried on its own; a rule that mixes them
    // would need a fuller helper.
    item.im_level = item.im_limit = item.im_evolution = ToText(progress);
    return item;
}

ItemCode Row(int lastOption) {
    ItemCode row;
    row.im_evolution_item = ToText(kCrest);
    row.im_last_evolution = ToText(lastOption);
    return row;
}

}  // namespace

TEST(ItemRules, LevelsCostMoreForPreciousPiecesAndTheCreature) {
    EXPECT_EQ(LevelUpPrice(Piece(Sword, 3, 3)), 100);
    EXPECT_EQ(LevelUpPrice(Piece(Sword, 3, 5)), 200);
    EXPECT_EQ(LevelUpPrice(Piece(Sword, 5, 10)), 2000);
    EXPECT_EQ(LevelUpPrice(Piece(Sword, 6, 10, kSpecial)), 6000);
    EXPECT_EQ(LevelUpPrice(Piece(PellowItem1, 5, 10)), 8000);

    EXPECT_EQ(BreakLimitStones(Piece(Sword, 5, 10)), 1);
    EXPECT_EQ(BreakLimitStones(Piece(Sword, 5, 14)), 8);
    EXPECT_EQ(BreakLimitStones(Piece(Sword, 5, 14, kSpecial)), 16);
    EXPECT_EQ(BreakLimitStones(Piece(PellowItem1, 6, 10)), 10);
    EXPECT_EQ(BreakLimitStones(Piece(PellowItem1, 6, 14)), 80);
    EXPECT_EQ(ExtraBreakCosts(Piece(PellowItem1, 6, 25))[1].count, 175);
}

TEST(ItemRules, EvolutionStagesAndPrices) {
    using enum EvolutionStage;
    const struct {
        CItemData item;
        int lastOption;
        EvolutionStage stage;
        // For rarity 3 armor both costs grow with the next step: step 0 takes 2 and 90, step 9
        // takes 20 and 900. Step 10 carries the same line on to 22 and 990, but is paid in
        // transform stones instead of the row's own material.
        int material, count, cash;
    } cases[] = {
        {Piece(Armor, 3, 0), 1001, Evolve, kCrest, 2, 90},
        {Piece(Armor, 3, 9), 1001, Evolve, kCrest, 20, 900},
        {Piece(Armor, 6, 0), 1001, Evolve, kCrest, 16, 180},
        {Piece(Pendant, 3, 3), 1001, Evolve, kCrest, 3, 360},
        {Piece(PellowItem1, 5, 1), 1001, Evolve, kCrest, 12, 540},
        {Piece(PellowItem1, 6, 1), 1001, Evolve, kCrest, 20, 1800},
        {Piece(Armor, 3, 10), 1001, Transform, kTransformStone, 22, 990},
        {Piece(Ring, 6, 10), 1001, Transform, kTransformStone, 8, 1980},
        {Piece(Sword, 6, 14, kSpecial), 0, Transform, kTransformStone, 240, 2700},
        {Piece(Shield, 3, 15), 1001, ShieldExtra, kLimitStone, 12, 0},
        {Piece(Shield, 3, 49), 1001, ShieldExtra, kLimitStone, 284, 0},
    };
    for (const auto& [item, lastOption, stage, material, count, cash] : cases) {
        SCOPED_TRACE(item.im_code.Str() + " at step " + item.im_evolution.Str());
        const Choice price = EvolutionPrice(item, Row(lastOption));
        EXPECT_EQ(StageOf(item, Row(lastOption)), stage);
        EXPECT_EQ(std::tuple(price.goods.code, price.goods.count, price.cash), std::tuple(material, count, cash));
    }
    // A ring stops at step 10 unless it has rarity 6, as the Transform case above shows; armor
    // goes on to 15.
    EXPECT_EQ(StageOf(Piece(Ring, 5, 10), Row(1001)), Complete);
    EXPECT_EQ(StageOf(Piece(Sword, 5, 10, kSpecial), Row(0)), Complete);
    EXPECT_EQ(StageOf(Piece(Armor, 6, 15), Row(1001)), Complete);
}

TEST(ItemRules, JewelsAndTheirDiscount) {
    EXPECT_EQ(JewelPrice(Piece(Sword, 3, 1), 11403).cash, 180);
    EXPECT_EQ(JewelPrice(Piece(PellowItem1, 3, 1), 11403).cash, 540);
    EXPECT_EQ(EventRules::Discounted(180, 0.8f), 144);
    // A factor of 0.9 leaves the price whole; it does not give 162.
    EXPECT_EQ(EventRules::Discounted(180, 0.9f), 180);
    EXPECT_EQ(ValueWithJewel(100, 3, 50), 115);
    // A negative jewel value counts as nothing and does not lower the enchant.
    EXPECT_EQ(ValueWithJewel(100, 3, -50), 100);
}
