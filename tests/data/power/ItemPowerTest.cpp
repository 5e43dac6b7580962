/*
 * Checks how a piece's power and stats follow from its record, with numbers small enough to redo
 * by hand. Apart from the test of the weights, which fills a lone enchant record, the tests put an
 * item in the session through the fixture, ask for its power and then read the stats that go with
 * it. The sums start from the fixture's 100 normal attack or from its ring row.
 */
#include "tests/data/power/PowerTest.h"
#include "tests/support/engine/ExpectedErrors.h"

namespace {

using ItemPowerTest = PowerTest;
using enum eEquipItemType;

TEST_F(ItemPowerTest, GrowsWithRarityLevelPotentialAndEvolution) {
    const struct {
        const char* json;
        // Without a costume, power is the stat over 7.5, so 300 gives 40. Level 15 makes 150 of
        // the base 100, and evolution 5 lifts that to 187.5, worth 25, while AP() stays at 150.
        // Costume 1001 leaves the stat at 300 but raises both power and AP() by a fifth.
        float stat, power, attackSum;
    } cases[] = {
        {R"({"im_rare": "3"})", 300, 40, 300},
        {R"({"im_rare": "3", "im_costume": "1001"})", 300, 48, 360},
        {R"({"im_rare": "3", "im_poten": "10"})", 330, 44, 330},
        {R"({"im_rare": "3", "im_poten": "10", "im_hidden_poten": "1"})", 450, 60, 450},
        {R"({"im_level": "15", "im_evolution": "5"})", 187.5, 25, 150},
        {R"({"im_level": "15", "im_evolution": "6"})", 217.5, 29, 150},
        {R"({"im_level": "15", "im_evolution": "11"})", 277.5, 37, 150},
        {R"({"im_level": "15", "im_evolution": "20"})", 307.5, 41, 150},
    };
    for (const auto& [json, stat, power, attackSum] : cases) {
        SCOPED_TRACE(json);
        const auto item = AddItem(Armor, json);
        EXPECT_FLOAT_EQ(item->CalcCP(false, false), power);
        EXPECT_FLOAT_EQ(item->fAttackNormal, stat);
        EXPECT_FLOAT_EQ(item->AP(), attackSum);
    }
}

TEST_F(ItemPowerTest, BasePowerLeavesOutUpgradesAndEachModeHasItsOwnCache) {
    const auto item = AddItem(Armor, R"({"im_rare": "3", "im_level": "12", "im_limit": "2", "im_poten": "2",
                                         "im_evolution": "5"})");
    EXPECT_FLOAT_EQ(item->CalcCP(true, true), 40);
    EXPECT_FLOAT_EQ(item->CalcCP(false, true), 61.2f);  // 48 × 1.02 × 1.25

    // With the second argument true the earlier answer is kept, so the new rarity shows only in
    // the last call, where it doubles 61.2.
    item->im_rare = "6";
    EXPECT_FLOAT_EQ(item->CalcCP(true, true), 40);
    EXPECT_FLOAT_EQ(item->CalcCP(false, true), 61.2f);
    EXPECT_FLOAT_EQ(item->CalcCP(false, false), 122.4f);
}

TEST_F(ItemPowerTest, EachStatHasItsWeight) {
    // The amount of each stat type, from 1, that is worth 10 power.
    const int amounts[] = {75, 70, 65, 65, 50, 10, 800, 9, 60};
    for (int type = 1; type <= 9; ++type) {
        CEnchantData enchant;
        enchant.Slot(6).type = ToText(type);
        enchant.Slot(6).value = ToText(amounts[type - 1]);
        EXPECT_FLOAT_EQ(enchant.CalcCP(), 10) << type;
    }
}

TEST_F(ItemPowerTest, EnchantsAreScaledByEvolutionAlone) {
    const auto item = AddItem(Armor, R"({"im_rare": "3", "im_evolution": "4"})");
    const auto enchant = Session().GetEnchantData(item->im_sid_i());
    enchant->SetEnchantData(*Read<CEnchantItemInfoResultData_Resut>(
        R"({"ec_slot_num": "3", "ec_slot_type": "2", "ec_slot_value": "70", "ec_slot_grade": "3"})"));
    enchant->SetEnchantData_Jewel(3, "11401", "100");
    // Slot 7 has a jewel but no enchant, so it adds nothing. Slot 3 gives 70 × 1.3 = 91.
    enchant->SetEnchantData_Jewel(7, "11401", "100");
    enchant->ec_slot1_value = "500";  // an empty slot

    EXPECT_FLOAT_EQ(item->CalcCP(false, false), 63.6f);  // (40 + 91 ÷ 7) × 1.2
    EXPECT_EQ(enchant->fAttackSkill, 91);
    EXPECT_FLOAT_EQ(item->fAttackSkill, 109.2f);
    // AP() leaves evolution out: 300 + 91.
    EXPECT_EQ(item->AP(), 391);
    EXPECT_EQ((*enchant)["ec_slot3_jewel_value"], 100);

    ExpectedErrors errors;
    EXPECT_EQ((*enchant)["im_sid"], 0);
    EXPECT_TRUE(errors.Contain("Unknown Variable!"));
}

TEST_F(ItemPowerTest, ARingTakesItsStatsFromItsDesign) {
    const auto ring = AddItem(Ring, R"({"im_rare": "2"})", AddHero(kKnight, R"({"hr_costume": "2"})"));
    // Rarity 2 doubles the row's 10 and 800, and by the weights above 20 ÷ 1 + 1600 ÷ 80 = 40.
    EXPECT_EQ(ring->CalcCP(false, false), 40);
    EXPECT_EQ(ring->DP(), 20);
    EXPECT_EQ(ring->LP(), 1600);
    EXPECT_EQ(ring->strHeroSprite, "Mon500_2_ID01");
    EXPECT_EQ(CItemData::GetBaseStatName(*ring, 2).m_nStatCode, 7);
    EXPECT_EQ(CItemData::GetBaseStatName(*ring, 2).m_nStatValue, 1600);

    ExpectedErrors errors;
    // A design without a row must give no power and an empty stat name, not the figures worked out
    // before.
    ring->im_costume = "777";
    EXPECT_EQ(ring->CalcCP(false, false), 0);
    EXPECT_TRUE(errors.Contain("Invalid RingCode : 777"));
    EXPECT_EQ(CItemData::GetBaseStatName(*ring, 1).m_strStatName, "");
}

}  // namespace
