/*
 * Buys products with store receipts and claims what packages pay out, always as the "veteran"
 * account unless another player is signed in. A receipt is spent when its purchase is granted and
 * must then be refused for everyone, while a refused purchase must leave the stored state as it
 * was. Packages are checked for selling out, and the monthly pass is followed through its whole
 * term by moving the server's clock.
 */
#include "protocol/requests/HeroRequests.h"
#include "protocol/requests/ShopRequests.h"
#include "protocol/requests/StoreRequests.h"
#include "server/frame/Fields.h"
#include "tests/support/server/ServerTest.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr const char* kSoldOut = "IDS_ERROR_SOLD_OUT";

struct ChargeTest : ServerTest {
    ChargeTest() : ServerTest("veteran") {}

    static TestClient::Fields Receipt(const char* product, const char* receipt) {
        return {{"m_strItemID", product}, {"m_strReceipt", receipt}, {"m_nPayType", 1}};
    }

    // Asks whether a product could be bought, without buying it: the word PRECHECK takes the
    // receipt's place, and the product goes by its number instead of its store name.
    std::string Precheck(int code) {
        return m_Client.Error<CChargeInfo>({{"m_strItemID", code}, {"m_strReceipt", "PRECHECK"}});
    }

    /// The moonstones paid, or the error.
    std::string Claim(const char* package) {
        // Uses Send because a refusal is an expected outcome here, and the caller compares either
        // result as text.
        const auto reply = m_Client.Send<CRecvPackageRewardInfo>({{"m_strPackage", package}});
        return reply->IsSuccess() ? reply->DATA->RESULT_DATA->ITEM_RESULT->CashAdd : reply->DATA->ERROR_CODE;
    }
};

// The receipt alone decides: it is refused again with another product and from another player. A
// new receipt for the same product pays again, so the 50000 of the start become 50000 + 2 * 1600 =
// 53200.
TEST_F(ChargeTest, AReceiptIsHonouredOnceWhoeverSendsIt) {
    const auto receipt = Receipt("rollcall.moonstones.2", "first");
    EXPECT_EQ(m_Client.Ok<CChargeInfo>(receipt).ITEM_RESULT->CashAdd, "1600");
    EXPECT_EQ(m_Client.Error<CChargeInfo>(receipt), kSoldOut);
    EXPECT_EQ(m_Client.Error<CChargeInfo>(Receipt("rollcall.moonstones.6", "first")), kSoldOut);
    EXPECT_EQ(SignIn("beginner").Error<CChargeInfo>(receipt), kSoldOut);
    m_Client.Ok<CChargeInfo>(Receipt("rollcall.moonstones.2", "second"));
    EXPECT_EQ(Balance(eItemType::Cash), 53200);
}

TEST_F(ChargeTest, NothingIsGrantedWithoutAReceiptForAKnownProduct) {
    // Prechecks, a missing receipt and an unknown product must all leave the stored state as it
    // was.
    const std::string before = Snapshot();
    EXPECT_EQ(Precheck(1005), "");
    EXPECT_NE(Precheck(999), "");
    EXPECT_NE(m_Client.Error<CChargeInfo>(Receipt("rollcall.moonstones.6", "")), "");
    EXPECT_NE(m_Client.Error<CChargeInfo>(Receipt("nothing", "paid")), "");
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ChargeTest, PackagesSellOutExceptUnderReview) {
    for (const char* product : {"rollcall.package.bags", "tobble.package.5", "tobble.package.cs"}) {
        // The product's name serves as its receipt too, which keeps the three receipts apart.
        m_Client.Ok<CChargeInfo>(Receipt(product, product));
    }
    EXPECT_EQ(State().PLAYER_INFO->pl_tobble_skin, "1");
    EXPECT_EQ(State().PLAYER_INFO->pl_carrotstorage, "1");
    for (const int code : {2002, 2004, 2005}) EXPECT_EQ(Precheck(code), kSoldOut);

    // Review mode lifts the limit for 2002 but not for 2005.
    m_Server.Configure([](server::Configuration& config) { config.m_Published.REVIEW_MODE = "1"; });
    EXPECT_EQ(Precheck(2002), "");
    EXPECT_EQ(Precheck(2005), kSoldOut);
}

TEST_F(ChargeTest, TheHeroPackDeliversTheChosenLeaderAsSRAndThenAsUR) {
    // The receipt names only the pack, so the leader has to be reserved before each purchase. The
    // first hero comes with rarity 5 (SR), the second with 6 (UR), and after these two the pack is
    // sold out.
    for (const auto& [leader, rarity] : {std::pair("2001", "5"), std::pair("3002", "6")}) {
        m_Client.Ok<CReservePurchaseHeroInfo>({{"m_nHeroCode", leader}});
        const auto hero = m_Client.Ok<CChargeInfo>(Receipt("rollcall.package.hero", leader)).NEW_HERO_LIST.at(0);
        EXPECT_EQ(hero->hr_code, leader);
        EXPECT_EQ(hero->hr_rare, rarity);
    }
    EXPECT_EQ(Precheck(2003), kSoldOut);
}

TEST_F(ChargeTest, ThePassSavesUpForThirtyOneDays) {
    EXPECT_EQ(Claim("PACKAGE1"), "IDS_ERROR_NOT_EARNED");
    m_Client.Ok<CChargeInfo>(Receipt("rollcall.package.monthly", "paid"));
    EXPECT_EQ(Precheck(2000), kSoldOut);
    EXPECT_EQ(Claim("PACKAGE1"), "4500");
    EXPECT_EQ(Claim("PACKAGE1"), "IDS_ERROR_NOTHING_TO_CLAIM");
    // The claim before emptied the pass, so three days and two hours bring 3 * 500 = 1500.
    m_Server.Advance(3 * kDay + 7200);
    EXPECT_EQ(Claim("PACKAGE1"), "1500");
    // Now 31 days have passed since the purchase. The days left unclaimed are lost with the pass,
    // and it can be bought again.
    m_Server.Advance(28 * kDay);
    EXPECT_EQ(Claim("PACKAGE1"), "IDS_ERROR_NOT_EARNED");
    EXPECT_EQ(Precheck(2000), "");
}

// Paid for on a second device while the first purchase ran: neither lost nor granted twice.
TEST_F(ChargeTest, ANewReceiptForAnOwnedPackageStaysWithTheStoreUntilItCanBeHonoured) {
    m_Client.Ok<CChargeInfo>(Receipt("rollcall.package.monthly", "first"));
    const auto second = Receipt("rollcall.package.monthly", "second");
    const std::string before = Snapshot();
    // The refusal must not record the receipt as spent. Otherwise the same receipt could not be
    // honoured below, once the first pass has run out.
    EXPECT_EQ(m_Client.Error<CChargeInfo>(second), "IDS_ERROR_PURCHASE_KEPT");
    EXPECT_EQ(Snapshot(), before);

    m_Server.Advance(31 * kDay);
    // The second pass starts on the day it is granted, not on the day its receipt first arrived.
    EXPECT_EQ(m_Client.Ok<CChargeInfo>(second).PLAYER_SETTING_INFO->ps_shop_package1_date, ToText(m_Server.Now()));
    EXPECT_EQ(m_Client.Error<CChargeInfo>(second), kSoldOut);
}

TEST_F(ChargeTest, TheGrowthPackPaysForEveryStageLevel) {
    // Adds up the levels of all stages, since the pack pays 2500 and 10 more for each: 40 levels
    // would give 2900.
    int levels = 0;
    for (const auto state = State(); const auto& stage : state.DUNGEON_INFO) levels += server::AsInt(stage->dn_level);
    EXPECT_EQ(Claim("PACKAGE2"), "IDS_ERROR_NOT_EARNED");
    m_Client.Ok<CChargeInfo>(Receipt("rollcall.package.growth", "paid"));
    EXPECT_EQ(Claim("PACKAGE2"), std::to_string(2500 + 10 * levels));
    EXPECT_EQ(Claim("PACKAGE2"), "IDS_ERROR_NOTHING_TO_CLAIM");
}

}  // namespace
