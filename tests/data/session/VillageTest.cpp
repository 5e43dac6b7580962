/*
 * Checks how village buildings set bag sizes and tower values, and when a building may be raised.
 * The fixture signs in and then replaces the two village tables with small ones, so prices and
 * limits in the tests come from the rows below. Building makes a village entry and Hold sets the
 * player's materials.
 */
#include "tests/support/data/StoreTest.h"
#include "tests/support/engine/ExpectedErrors.h"

class VillageTest : public StoreTest {
protected:
    static constexpr int kMagic = 2;
    static constexpr int kForge = 5;
    static constexpr int kMotel = 7;

    VillageTest() {
        SignIn();
        Session().m_hVillageCodeTable =
            ReadList<VillageCode>(R"([{"vl_id": "2", "vl_maxlevel": "2"}, {"vl_id": "5", "vl_maxlevel": "2"}])");
        // Level 1 of building 5 costs 1000 coins and four of item 10101, and needs building 7 at
        // level 1. Building 2 has no row for level 1, which the test of missing rows depends on.
        Session().m_hVillageLevelCodeTable = ReadList<VillageLevelCode>(R"([
            {"vl_code": "2", "vl_level": "2", "vl_option_value": "10.5"},
            {"vl_code": "7", "vl_level": "1", "vl_option_value": "120"},
            {"vl_code": "5", "vl_level": "1", "vl_price": "1000", "im_code2": "10101", "im_cnt2": "4",
             "vl_cond_village1": "7", "vl_cond_level1": "1"},
            {"vl_code": "5", "vl_level": "2", "vl_price": "1001"}])");
    }

    static Shared<CVillageInfo> Building(int code, int level, int research = 0) {
        return MakeShared<CVillageInfo>(CVillageInfo{ToText(code), ToText(level), ToText(research)});
    }

    // Sets the count of one item and leaves other held items alone; the research test needs three
    // kinds at once.
    static void Hold(int itemCode, int count) {
        Session().SetConsumableList(
            ReadList<CConsumableItemData>(fmt::format(R"([{{"im_code": "{}", "im_cnt": "{}"}}])", itemCode, count)));
    }
};

TEST_F(VillageTest, BagsGrowWithTheirBuildingAndTheThirdPackage) {
    // A value of -1 means that the package was not received, while 0 already counts as received.
    Session().PLAYER_SETTING_INFO = Read<CPlayerSetting>(R"({"ps_shop_package3_recv": "-1"})");
    Session().CheckVillageInfo(false);
    EXPECT_EQ(Session().CURRENT_HERO_BAG, 80);

    Session().PLAYER_SETTING_INFO->ps_shop_package3_recv = "0";
    Session().SetVillageInfo(Building(kMotel, 1));
    EXPECT_EQ(Session().CURRENT_HERO_BAG, 170);
    EXPECT_EQ(Session().CURRENT_ITEM_BAG, 95);
}

TEST_F(VillageTest, AnOpponentsVillageSetsOnlyItsOwnTowers) {
    // The level value of 10.5 with research 3 gives 31.5, which a float holds exactly, so
    // comparing for equality works. The opponent's motel leaves the player's own bag at 80.
    Session().SetVillageInfoList({Building(kMagic, 2, 3), Building(kMotel, 1)}, true);
    EXPECT_EQ(Session().MAGIC_TOWER_VALUE_OPPONENT, 31.5f);
    EXPECT_EQ(Session().MAGIC_TOWER_VALUE, 0);
    EXPECT_EQ(Session().CURRENT_HERO_BAG, 80);
}

TEST_F(VillageTest, BuildingNeedsItsRequirementsMaterialsAndCoins) {
    // The materials and the 1000 coins are there, but the required motel is not.
    Hold(10101, 4);
    EXPECT_FALSE(Session().IsAvailableVillageLevelUp(kForge));
    Session().SetVillageInfo(Building(kMotel, 1));
    EXPECT_TRUE(Session().IsAvailableVillageLevelUp(kForge));
    Hold(10101, 3);
    EXPECT_FALSE(Session().IsAvailableVillageLevelUp(kForge));

    Session().SetVillageInfo(Building(kForge, 1));
    EXPECT_FALSE(Session().IsAvailableVillageLevelUp(kForge));
    Session().PLAYER_INFO->SetCOIN(1001);
    EXPECT_TRUE(Session().IsAvailableVillageLevelUp(kForge));
    // Level 2 is the vl_maxlevel of this building, so nothing is left to build however many coins
    // there are.
    Session().SetVillageInfo(Building(kForge, 2));
    EXPECT_FALSE(Session().IsAvailableVillageLevelUp(kForge));
}

TEST_F(VillageTest, AFinishedTowerGoesOnWithResearchBeyond32Bits) {
    // At its highest level the tower continues with research. This step costs 2150000000 coins,
    // above the 32-bit limit of 2147483647, and 975 of each material. One coin or one piece short
    // is enough to refuse it.
    Session().SetVillageInfo(Building(kMagic, 2, 12));
    for (const int material : {10101, 10102, 10103}) Hold(material, 975);
    Session().PLAYER_INFO->SetCOIN(2'149'999'999);
    EXPECT_FALSE(Session().IsAvailableVillageLevelUp(kMagic));
    Session().PLAYER_INFO->SetCOIN(2'150'000'000);
    EXPECT_TRUE(Session().IsAvailableVillageLevelUp(kMagic));
    EXPECT_FALSE(Session().IsAvailableVillageLevelUp2(kMagic));
    Hold(10103, 974);
    EXPECT_FALSE(Session().IsAvailableVillageLevelUp(kMagic));
}

TEST_F(VillageTest, WhatTheTablesLackIsLoggedAndHasNoEffect) {
    ExpectedErrors errors;
    // Each of the four lacks logs one line: the missing level 1 of the tower, the unknown building
    // 42, and the two missing level 9 rows.
    EXPECT_FALSE(Session().IsAvailableVillageLevelUp(kMagic));
    EXPECT_FALSE(Session().IsAvailableVillageLevelUp(42));
    Session().SetVillageInfoList({Building(kMagic, 9, 1), Building(kMotel, 9)}, false);
    EXPECT_EQ(Session().MAGIC_TOWER_VALUE, 0);
    EXPECT_EQ(Session().CURRENT_HERO_BAG, 80);
    EXPECT_EQ(Count(errors.Lines()), 4);
}
