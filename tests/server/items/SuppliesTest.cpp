/*
 * Covers what a player does with stackable goods: selling, exchanging, composing stones, opening
 * chests and crafting. Balances and snapshots show what a request took or left alone. Craft
 * expects success and CraftError returns the refusal. A work table goes through CREATE, three USE,
 * a wait, COMPLETE and three GET, while a single piece goes through MAKE and MAKE_BUY; a step out
 * of this order is refused.
 */
#include "protocol/requests/CraftRequests.h"
#include "protocol/requests/ItemRequests.h"
#include "tests/support/server/ServerTest.h"

namespace {

constexpr int kGlowcap = 10101;
constexpr int kOre = 10201;
constexpr int kStone = 11001;
constexpr int kSilverChest = 10953;
constexpr const char* kOutOfTurn = "IDS_CRAFT_SHOP_ALR";

struct SuppliesTest : ServerTest {
    SuppliesTest() : ServerTest("crafter") {}

    // The player must have an entry for the code, since the result of the search is used
    // unchecked.
    std::string StackOf(int code) {
        return server::FindBy<CConsumableItemData>(State().ITEM_CONSUMABLE_INFO, &CConsumableItemData::im_code, code)
            ->im_sid;
    }

    // The table field is a work table for USE, COMPLETE and GET, but the code of an item for BUY
    // and MAKE.
    static TestClient::Fields Order(const char* mode, int table = 0, int slot = 0) {
        return {{"m_strMode", mode}, {"m_nWorkTable", table}, {"m_nSlotID", slot}};
    }
    CCraftShopInfoResultData Craft(const char* mode, int table = 0, int slot = 0) {
        return m_Client.Ok<CCraftShopInfoProtocol>(Order(mode, table, slot));
    }
    std::string CraftError(const char* mode, int table = 0, int slot = 0) {
        return m_Client.Error<CCraftShopInfoProtocol>(Order(mode, table, slot));
    }
};

TEST_F(SuppliesTest, ASaleTakesWholeStacksOrNothing) {
    const std::string glowcaps = StackOf(kGlowcap);
    const std::string before = Snapshot();
    // One stack named twice, a good stack beside an unknown serial, and an empty list. The good
    // stack must survive in both lists that name it.
    for (const std::string& list : {glowcaps + "," + glowcaps, glowcaps + ",999999", std::string()}) {
        EXPECT_NE(m_Client.Error<CSellItemsInfo>({{"m_strItemList", list}}), "") << list;
    }
    EXPECT_EQ(Snapshot(), before);

    // 7 at 300 and 3 at 200.
    const auto sale = m_Client.Ok<CSellItemsInfo>({{"m_strItemList", glowcaps + "," + StackOf(kOre)}});
    EXPECT_EQ(sale.ITEM_RESULT->CoinAdd, "2700");
    // The serial of a sold stack is still known; it is refused for being empty, not as invalid
    // data.
    EXPECT_EQ(m_Client.Error<CExchangeConsumableInfo>({{"m_nItemSID", glowcaps}}), "IDS_ERROR_NONE_LEFT");
    EXPECT_EQ(m_Client.Ok<CExchangeConsumableInfo>({{"m_nItemSID", StackOf(10104)}}).ITEM_RESULT->CoinAdd, "6000");
}

TEST_F(SuppliesTest, StonesComposeInWholeSets) {
    // A set is three stones. FULL makes 7 into two and leaves 1; HALF makes one set out of 7 and
    // none out of 5. ALL is not an accepted mode, so 9 stones stay as they are.
    const struct {
        int owned;
        const char* mode;
        int left;
        int made;
    } cases[] = {{7, "FULL", 1, 2}, {7, "HALF", 4, 1}, {6, "FULL", 0, 2},
                 {5, "HALF", 5, 0}, {2, "FULL", 2, 0}, {9, "ALL", 9, 0}};
    for (const auto& [owned, mode, left, made] : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", mode, owned));
        SetBalance(kStone, owned);
        // Emptied in each round, so the products of an earlier case are not counted again.
        SetBalance(kStone + 1, 0);
        // A request that makes nothing must report an error rather than succeed quietly.
        EXPECT_EQ(m_Client.Error<CComposeItemInfo>({{"m_nItemSID", StackOf(kStone)}, {"m_strMode", mode}}).empty(),
                  made > 0);
        EXPECT_EQ(Balance(kStone), left);
        EXPECT_EQ(Balance(kStone + 1), made);
    }
    EXPECT_EQ(m_Client.Error<CComposeItemInfo>({{"m_nItemSID", StackOf(11006)}, {"m_strMode", "FULL"}}),
              "MSG_COMPOSE_STONE_LIMIT");
}

TEST_F(SuppliesTest, AChestKeepsItsPromiseAndStaysShutWhileTheBagIsFull) {
    SetBalance(kSilverChest, 1000);
    const TestClient::Fields chest = {{"m_nItemSID", StackOf(kSilverChest)}};
    EXPECT_GE(m_Client.Ok<CExchangeConsumableInfo>(chest).ITEM_RESULT->WeaponRet.at(0)->im_rare_i(), 3);

    // 500 helmets fill the bag. The refused chest is not used up: 1000 less the one opened is
    // still 999 below.
    Edit([](server::Player& player) { player.Goods().Give(static_cast<int>(eEquipItemType::Helmet), 500); });
    EXPECT_EQ(m_Client.Error<CExchangeConsumableInfo>(chest), server::Errors::kItemBagFull);
    EXPECT_EQ(Balance(kSilverChest), 999);
}

TEST_F(SuppliesTest, OnlyWhatIsMissingCanBeBought) {
    // The slot takes 5 ore, as the next test shows with 20 falling to 15, and this player has 3,
    // so 2 are lacking.
    const auto refusal = m_Client.Send<CCraftShopInfoProtocol>(Order("USE", 1, 1))->DATA;
    EXPECT_EQ(refusal->ERROR_CODE, "IDS_NOT_ENOUGH_ITEM");
    EXPECT_EQ(refusal->RESULT_DATA->im_code, "10201");
    EXPECT_EQ(refusal->RESULT_DATA->im_lack, "2");

    EXPECT_EQ(CraftError("BUY", 10955, 1), server::Errors::kInvalidData);
    EXPECT_EQ(CraftError("MAKE", 10955), server::Errors::kInvalidData);
    EXPECT_EQ(Craft("BUY", kOre, 2).ITEM_RESULT->CashAdd, "-70");
    // After the purchase nothing is missing any more, so the same order is refused.
    EXPECT_EQ(CraftError("BUY", kOre, 2), kOutOfTurn);
}

TEST_F(SuppliesTest, ATableTakesEachMaterialOnceAndGivesEachProductOnce) {
    SetBalance(kOre, 20);
    EXPECT_EQ(Craft("CREATE").PSQ, "1");
    // A filled slot shows the code of its material with a minus sign; after COMPLETE it holds the
    // code of the product.
    EXPECT_EQ(Craft("USE", 1, 1).CRAFT_SHOP_INFO->cs_slot1_1, "-10201");
    EXPECT_EQ(CraftError("USE", 1, 1), kOutOfTurn);
    EXPECT_EQ(CraftError("GET", 1, 2), kOutOfTurn);
    EXPECT_EQ(CraftError("USE", 4, 1), server::Errors::kInvalidData);
    // Four orders were sent since 20 was set, but just the accepted one took its 5.
    EXPECT_EQ(Balance(kOre), 15);
    Craft("USE", 1, 2);
    // The hour starts to count with the third material.
    EXPECT_EQ(Craft("USE", 1, 3).CRAFT_SHOP_INFO->cs_interval1, "3600");

    m_Server.Advance(3599);
    EXPECT_EQ(CraftError("COMPLETE", 1), kOutOfTurn);
    // The remaining second is waited out after a restart, so the table and its start time must
    // outlive the running server.
    m_Server.Restart();
    m_Server.Advance(1);
    const auto done = Craft("COMPLETE", 1);
    EXPECT_EQ(done.PSQ, "5");
    EXPECT_EQ(CraftError("COMPLETE", 1), kOutOfTurn);
    EXPECT_EQ(CraftError("USE", 1, 1), kOutOfTurn);

    m_Server.StartEvent("CRAFTX", 250);
    // The product is read from the completed table rather than fixed here. With the event on, the
    // slot gives 2 of it.
    EXPECT_EQ(Craft("GET", 1, 1).ITEM_RESULT->ContainConsumable(server::AsInt(done.CRAFT_SHOP_INFO->cs_slot1_1)), 2);
    EXPECT_EQ(CraftError("GET", 1, 1), kOutOfTurn);
    Craft("GET", 1, 2);
    // The last product clears the table, and its interval is 0 again.
    EXPECT_EQ(Craft("GET", 1, 3).CRAFT_SHOP_INFO->cs_interval1, "0");
    EXPECT_EQ(CraftError("GET", 1, 3), kOutOfTurn);
}

TEST_F(SuppliesTest, FinishingAPieceCostsLessAsTimePasses) {
    // The price drops one second after half the hour, from 105 to 60, and is 0 once the hour is
    // over.
    for (const auto& [waited, price] : {std::pair{1800, 105}, {1801, 60}, {3600, 0}}) {
        const int64_t cash = Balance(eItemType::Cash);
        Craft("MAKE", kOre);
        EXPECT_EQ(CraftError("MAKE", kOre), kOutOfTurn);
        EXPECT_EQ(CraftError("MAKE_COMPLETE"), kOutOfTurn);
        m_Server.Advance(waited);
        // Closes the piece, without which the MAKE of the next round would be out of turn.
        Craft("MAKE_BUY");
        EXPECT_EQ(CraftError("MAKE_BUY"), kOutOfTurn);
        EXPECT_EQ(cash - Balance(eItemType::Cash), price) << waited;
    }
    // Three rounds added one ore each to the 3 at the start.
    EXPECT_EQ(Balance(kOre), 6);
}

}  // namespace
