/*
 * Sends village requests to a test server and checks the replies for buildings, materials, mine,
 * farm, tower and circus. Take and Refused post the same reward request, one expecting success and
 * handing back the items, the other returning the error code. Time passes through
 * m_Server.Advance, which ripens crops and ends waiting periods, so the order of requests and
 * advances is what the tests are about. The fixtures differ in the kind of player they start with.
 */
#include "data/GameDay.h"
#include "data/rules/FarmRules.h"
#include "data/rules/MineRules.h"
#include "protocol/requests/VillageRequests.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

constexpr int kOakPlank = 10104;

struct VillageServerTest : ServerTest {
    explicit VillageServerTest(const std::string& kind = "mayor") : ServerTest(kind) {
        // From the start of a game day, so that no test crosses midnight by accident.
        int64_t now = 0;
        // Edit is used here just to read the clock. At an hour past midnight the next line
        // advances 86400 - 3600 = 82800 seconds; exactly at midnight it advances a whole day.
        Edit([&](Player& player) { now = player.Now(); });
        m_Server.Advance(GameDay::Midnight(now) + GameDay::kSecondsPerDay - now);
    }

    static TestClient::Fields Mode(const char* mode, int plot, int seed) {
        return {{"m_strMode", mode}, {"m_nTarget", plot}, {"m_nType", seed}};
    }
    Shared<CItemObject> Take(const char* mode, int plot = 0, int seed = 0) {
        return m_Client.Ok<CReceiveTowerRewardInfo>(Mode(mode, plot, seed)).ITEM_RESULT;
    }
    // An empty string means that the server accepted the request, and its effects then stand as
    // they do after Take.
    std::string Refused(const char* mode, int plot = 0, int seed = 0) {
        return m_Client.Error<CReceiveTowerRewardInfo>(Mode(mode, plot, seed));
    }
    static TestClient::Fields Work(int building) { return {{"m_nBuildingCode", building}, {"m_strMode", "LEVELUP"}}; }
    static TestClient::Fields Lot(int code, int count) { return {{"m_nItemCode", code}, {"m_nItemCount", count}}; }
};

struct EmptyVillageTest : VillageServerTest {
    EmptyVillageTest() : VillageServerTest("settler") {}
};

TEST(VillagePricesTest, GrowWithTheDaysCountUpToTheirCeilings) {
    // The first argument scales the yield in percent: EventsRaiseYieldsButNotPrices gets 480'000
    // at 200, twice this. So 720'000 at 150 is one and a half times 480'000, double the yield of
    // count 1.
    EXPECT_EQ(MineRules::Coins(100, 1, 1), 240'000);
    EXPECT_EQ(MineRules::Coins(150, 7, 1), 720'000);
    EXPECT_EQ(MineRules::Price(3), 60);
    // Twenty per count, as in the 60 above, would make 2020 here, so the ceiling of 2000 applies.
    EXPECT_EQ(MineRules::Price(101), 2000);
    EXPECT_EQ(FarmRules::MarketPrice(3), 160);
    EXPECT_EQ(FarmRules::MarketPrice(50), 2000);
    EXPECT_EQ(FarmRules::CropOf(77).seconds, 3600);
}

TEST_F(VillageServerTest, ALevelThatTheTablesLackCountsAsUnbuilt) {
    Edit([](Player& player) {
        for (const auto& building : player.Buildings()) building->vl_level = "99";
    });
    // With every level unreadable the mine still pays, and the farm keeps its first plot but not
    // its second, just as in the settler's village.
    EXPECT_EQ(Take("GOLDMINE")->CoinAdd, "200000");
    EXPECT_EQ(Refused("CARROT_FARM_SEED", 1, 1), "");
    EXPECT_EQ(Refused("CARROT_FARM_SEED", 2, 1), Errors::kInvalidData);
}

TEST_F(EmptyVillageTest, NothingIsBuiltOrPaidOutOfTurn) {
    EXPECT_EQ(m_Client.Error<CBuildingWorkInfo>(Work(1)), Errors::kNotEnoughItems);
    EXPECT_EQ(m_Client.Error<CBuildingWorkInfo>(Work(2)), "IDS_ERROR_BUILD_REQUIRE");
    EXPECT_EQ(m_Client.Error<CBuildingWorkInfo>(Work(10)), Errors::kInvalidData);
    EXPECT_EQ(Refused("MAIN_TOWER"), "IDS_ERROR_NOT_BUILT");
    EXPECT_EQ(Refused("CIRCUS_REWARD"), "IDS_ERROR_NOT_BUILT");
    EXPECT_EQ(Refused("EXCHANGE_COIN"), Errors::kNotEarned);
    // Plot and seed are tested apart: here the plot is the bad value, on the next line the seed.
    EXPECT_EQ(Refused("CARROT_FARM_SEED", 2, 1), Errors::kInvalidData);
    EXPECT_EQ(Refused("CARROT_FARM_SEED", 1, 1301), Errors::kInvalidData);
    EXPECT_EQ(Refused("WISHING_WELL"), Errors::kInvalidData);
}

TEST_F(EmptyVillageTest, OnlyMissingMaterialsAreSold) {
    EXPECT_EQ(m_Client.Error<CBuyBuildingMaterialsInfo>(Lot(kOakPlank, 1'000'000)), Errors::kInvalidData);
    EXPECT_EQ(m_Client.Error<CBuyBuildingMaterialsInfo>(Lot(10911, 1)), Errors::kInvalidData);
    // The two planks complete what building 1 needs. Work(1) fails for want of items before such a
    // purchase, succeeds after it, and leaves no plank over.
    EXPECT_EQ(m_Client.Ok<CBuyBuildingMaterialsInfo>(Lot(kOakPlank, 2)).ITEM_RESULT->CashAdd, "-8");
    EXPECT_EQ(m_Client.Ok<CBuildingWorkInfo>(Work(1)).BUILDING_INFO->vl_level, "1");
    EXPECT_EQ(Balance(kOakPlank), 0);
}

TEST_F(VillageServerTest, OnlyTheTwoTowersGoOnPastTheirTopLevel) {
    const auto research = m_Client.Ok<CBuildingWorkInfo>(Work(2));
    EXPECT_EQ(research.BUILDING_INFO->vl_level, "20");
    // At the top level vl_level stays at 20 and the further step is counted in vl_extra.
    EXPECT_EQ(research.BUILDING_INFO->vl_extra, "1");
    EXPECT_EQ(research.ITEM_RESULT->CoinAdd, "-350000000");
    EXPECT_EQ(Balance(10103), 125);
    EXPECT_EQ(m_Client.Error<CBuildingWorkInfo>(Work(6)), "IDS_ERROR_BUILD_FINISHED");
}

TEST_F(VillageServerTest, TheTowerPaysEveryTwentyFourHours) {
    EXPECT_EQ(Take("MAIN_TOWER")->CashAdd, "96");
    // 86400 - 600 = 85800 seconds are still too few; the 600 that follow complete the day.
    m_Server.Advance(GameDay::kSecondsPerDay - 600);
    EXPECT_EQ(Refused("MAIN_TOWER"), Errors::kAlreadyReceived);
    m_Server.Advance(600);
    EXPECT_EQ(Refused("MAIN_TOWER"), "");
}

TEST_F(VillageServerTest, ACropIsHarvestedOnceAndOnlyWhenRipe) {
    Take("CARROT_FARM_SEED", 5, 2);
    // One error code covers three cases in this test: sowing on a taken plot, harvesting before
    // the crop is ripe, and harvesting a plot already emptied.
    EXPECT_EQ(Refused("CARROT_FARM_SEED", 5, 1), "IDS_ERROR_ALR_CARROT");
    m_Server.Advance(21000);
    EXPECT_EQ(Refused("CARROT_FARM", 5), "IDS_ERROR_ALR_CARROT");
    // 21000 + 600 = 21600 seconds, the six hours that seed 2 takes.
    m_Server.Advance(600);
    EXPECT_EQ(Take("CARROT_FARM", 5)->CashAdd, "5");
    EXPECT_EQ(Refused("CARROT_FARM", 5), "IDS_ERROR_ALR_CARROT");
}

TEST_F(VillageServerTest, AGoldenCropSurvivesPullingRipensEarlyAndBringsAMaterial) {
    const auto sow = [this] {
        return m_Client.Ok<CReceiveTowerRewardInfo>(Mode("CARROT_FARM_SEED", 1, 1)).VILLAGE_DATA->GetCarrotValue(1);
    };
    // The loop condition itself sows, so the body must harvest to free the plot before the next
    // check. Whether a crop turns out golden varies, and the limit of 200 keeps the test from
    // running forever if none does.
    for (int harvests = 0; sow() != FarmRules::kGoldCarrot; ++harvests) {
        ASSERT_LT(harvests, 200);
        m_Server.Advance(3600);
        EXPECT_TRUE(Take("CARROT_FARM", 1)->ConsumableRet.empty());
    }
    // Pulling frees the plot without a harvest, and the next sowing is golden again, so the luck
    // isn't lost.
    Take("CARROT_FARM_PULL", 1);
    EXPECT_EQ(sow(), FarmRules::kGoldCarrot);

    // Half of the 3600 seconds that the ordinary crops of this seed were given above.
    m_Server.Advance(1800);
    const auto harvest = Take("CARROT_FARM", 1);
    EXPECT_EQ(harvest->StrengthAdd, "8");
    EXPECT_EQ(harvest->ConsumableRet.size(), 1u);
}

TEST_F(EmptyVillageTest, EventsRaiseYieldsButNotPrices) {
    // Taken before the events start, so that the dig measured below is the second one, with its
    // price of 20.
    Take("GOLDMINE");
    m_Server.StartEvent("MINEX", 200);
    m_Server.StartEvent("CARROTCNT", 150);
    const auto dig = Take("GOLDMINE");
    EXPECT_EQ(dig->CoinAdd, "480000");
    EXPECT_EQ(dig->CashAdd, "-20");
    const auto purchase = Take("CARROT_MARKET");
    EXPECT_EQ(purchase->StrengthAdd, "15");
    EXPECT_EQ(purchase->CashAdd, "-40");
}

TEST_F(VillageServerTest, TheCircusRestsBetweenShowsAndAfterTheDaysLast) {
    for (int show = 0; show < 16; ++show) {
        EXPECT_EQ(Take("CIRCUS_REWARD")->CoinAdd, "100000");
        EXPECT_EQ(Refused("CIRCUS_REWARD"), "IDS_ERROR_CIRCUS_RESTING");
        m_Server.Advance(900);
    }
    // Sixteen shows split into 6 + 5 + 5: six bring one of item 10903, five bring two of it, and
    // five bring one of 10902.
    EXPECT_EQ(Balance(10903), 200 + 6 * 1 + 5 * 2);
    EXPECT_EQ(Balance(10902), 200 + 5);
    // The last rest of 900 seconds is already over and the sixteen rests make just four hours, so
    // this refusal comes from the day's count of shows.
    EXPECT_EQ(Refused("CIRCUS_REWARD"), "IDS_ERROR_CIRCUS_RESTING");
    m_Server.Advance(GameDay::kSecondsPerDay);
    EXPECT_EQ(Refused("CIRCUS_REWARD"), "");
}

}  // namespace
