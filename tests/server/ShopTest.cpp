/*
 * Buys from the game's shops as a veteran account and checks prices, limits and renewals. A test
 * sends purchase requests through m_Client and compares the reply or the refusal's code with the
 * shop's tables and with the Balance of the currency before and after. Events started on the
 * server change prices and yields, and m_Server.Advance brings on the next day or the end of a
 * wait. Purchases last through a test, so a second try at the same goods meets the sold-out mark
 * of the first.
 */
#include "data/rules/ShopGoods.h"
#include "data/rules/ShopRules.h"
#include "protocol/requests/ShopRequests.h"
#include "server/frame/Fields.h"
#include "server/shop/TodayStock.h"
#include "tests/support/server/ServerTest.h"

namespace {

using server::AsInt;

constexpr int64_t kDay = 86400;
constexpr const char* kSoldOut = "IDS_ERROR_SOLD_OUT";

struct ShopTest : ServerTest {
    ShopTest() : ServerTest("veteran") {}

    Shared<CPlayerSetting> Setting() { return State().PLAYER_SETTING_INFO; }

    // The request carries the seed of the stock the player has seen. One built before a renewal
    // keeps the old seed, and the server refuses it.
    TestClient::Fields Today(const char* mode, int id = 0) {
        return {{"m_strMode", mode}, {"m_nItemID", id}, {"m_nRandSeed", Setting()->ps_shop_rand}};
    }
};

TEST_F(ShopTest, EachTodayOfferIsSoldOnceAtItsPrice) {
    // The setting is held in a variable of the loop because the list lives inside it; looping over
    // a temporary's list could leave the offers dangling.
    for (const auto setting = Setting(); const auto& offer : setting->today_item_list) {
        const eItemType currency = offer->price_type == "1" ? eItemType::Coin : eItemType::Cash;
        const int64_t before = Balance(currency);
        const auto bought = m_Client.Ok<CBuyTodayShopItemInfo>(Today("BUY", AsInt(offer->id)));
        EXPECT_EQ(before - Balance(currency), AsInt(offer->price));
        // Type 4 is a hero, and the one delivered must match the offer in code, rarity and
        // potential.
        if (offer->type == "4") {
            const CHeroData& hero = *bought.NEW_HERO_LIST.at(0);
            EXPECT_EQ(std::tie(hero.hr_code, hero.hr_rare, hero.hr_poten),
                      std::tie(offer->code, offer->rare, offer->poten));
        }
        EXPECT_EQ(m_Client.Error<CBuyTodayShopItemInfo>(Today("BUY", AsInt(offer->id))), kSoldOut);
    }
}

TEST_F(ShopTest, TodayOffersAreFreeOnlyAboveAnEventValueOf150) {
    m_Server.StartEvent("FREESHOP", 150);
    m_Client.Ok<CBuyTodayShopItemInfo>(Today("BUY", 1));
    const int64_t gold = Balance(eItemType::Coin);
    // Offer 1 was charged in coins at exactly 150, which takes the balance below 50'000'000.
    EXPECT_LT(gold, 50'000'000);

    m_Server.StartEvent("FREESHOP", 151);
    // Offer 1 is sold by now, so the free purchase needs another one.
    m_Client.Ok<CBuyTodayShopItemInfo>(Today("BUY", 2));
    EXPECT_EQ(Balance(eItemType::Coin), gold);
}

TEST_F(ShopTest, RenewalIsFreeWhenDueAndPaidOnceADay) {
    EXPECT_EQ(m_Client.Error<CBuyTodayShopItemInfo>(Today("REFRESH")), "IDS_ERROR_SHOP_NOT_DUE");
    // Built before the renewal on purpose, so that it holds the seed of the old stock.
    const auto staleOffer = Today("BUY", 1);
    EXPECT_EQ(m_Client.Ok<CBuyTodayShopItemInfo>(Today("REFRESH_CASH")).ITEM_RESULT->CashAdd, "-30");
    EXPECT_EQ(m_Client.Error<CBuyTodayShopItemInfo>(Today("REFRESH_CASH")), "IDS_ERROR_REFRESH_EXPIRE");

    // Send is used because the refusal itself carries data: the renewed setting, from which the
    // client learns the new seed.
    const auto refusal = m_Client.Send<CBuyTodayShopItemInfo>(staleOffer)->DATA;
    EXPECT_EQ(refusal->ERROR_CODE, "IDS_ERROR_SHOP_RENEWED");
    EXPECT_EQ(refusal->RESULT_DATA->PLAYER_SETTING_INFO->ps_shop_rand, Setting()->ps_shop_rand);

    m_Client.Ok<CBuyShopOfferInfo>();
    EXPECT_EQ(m_Client.Error<CBuyShopOfferInfo>(), kSoldOut);
    // 82800 seconds are 23 hours, after which the free renewal is due and the offer bought above
    // is there again.
    m_Server.Advance(82800);
    EXPECT_TRUE(m_Client.Ok<CBuyTodayShopItemInfo>(Today("REFRESH")).PLAYER_SETTING_INFO->SHOP_OFFER_DATA);
}

TEST_F(ShopTest, ADustSlotIsSoldOnceADayAndNotOnCredit) {
    EXPECT_EQ(m_Client.Ok<CBuyDustShopItemInfo>({{"m_nSlot", 9}}).ITEM_RESULT->DustAdd, "-4000");
    EXPECT_EQ(m_Client.Error<CBuyDustShopItemInfo>({{"m_nSlot", 9}}), kSoldOut);
    // Slots count from 1 to 9, so slot 9 is entry 8 of today_dust_list below.
    EXPECT_EQ(m_Client.Error<CBuyDustShopItemInfo>({{"m_nSlot", 10}}), "IDS_ERROR_INVALID_DATA");
    m_Server.Advance(kDay);
    EXPECT_EQ(m_Client.Error<CBuyDustShopItemInfo>({{"m_nSlot", 9}}), "IDS_ERROR_LACK_OF_DUST");
    EXPECT_EQ(m_Client.Ok<CBuyDustShopItemInfo>({{"m_nSlot", 1}}).ps_shop_dust_reset, "1");
    // The purchase refused for lack of dust must not have marked the slot as sold.
    EXPECT_EQ(Setting()->today_dust_list[8]->recv, "0");
}

TEST_F(ShopTest, SpentMoonstonesLeaveDust) {
    EXPECT_EQ(m_Client.Ok<CBuyBookShopInfo>({{"m_nSlot", 2}}).ITEM_RESULT->DustAdd, "280");
    m_Server.StartEvent("DUSTX2", 200);
    // The event's value is a percentage: 280 * 200 / 100 = 560.
    EXPECT_EQ(m_Client.Ok<CBuyBookShopInfo>({{"m_nSlot", 2}}).ITEM_RESULT->DustAdd, "560");
}

TEST_F(ShopTest, TenFreeItemsADayAQuarterOfAnHourApart) {
    int64_t toMidnight = 0;
    Edit([&](server::Player& player) { toMidnight = player.GetWorld().Midnight() + kDay - player.Now(); });
    // Starts the test at midnight, since ten waits of 900 seconds take two and a half hours and
    // must all fall on one day.
    m_Server.Advance(toMidnight);

    const TestClient::Fields watched = {{"m_strMode", "SHOW_AD"}};
    for (int taken = 1; taken <= 10; ++taken) {
        const auto won = m_Client.Ok<CRecvFreeItemInfo>(watched);
        EXPECT_EQ(AsInt(won.ITEM_RESULT->CashAdd), ShopRules::FreeItemPrize(AsInt(won.ITEM_RESULT_TYPE)));
        EXPECT_EQ(m_Client.Error<CRecvFreeItemInfo>(watched), "IDS_ERROR_FREE_ITEM_WAIT");
        m_Server.Advance(900);
    }
    // The wait has run out here, so this refusal comes from the day's limit of ten, though the
    // code is the same.
    EXPECT_EQ(m_Client.Error<CRecvFreeItemInfo>(watched), "IDS_ERROR_FREE_ITEM_WAIT");
    m_Server.Advance(kDay);
    EXPECT_EQ(m_Client.Ok<CRecvFreeItemInfo>(watched).pl_shop_free_cnt, "1");
}

TEST_F(ShopTest, EveryRowOfTheBossAndCrestShopsCanBeBought) {
    for (const eSpecialShopType shop : {eSpecialShopType::Boss, eSpecialShopType::SpecialDungeon}) {
        int id = 0;
        for (const auto& [ware, price] : ShopGoods::PointShop(shop)) {
            // Rows are numbered from 1 in the order of the table, so the counter rises before use.
            const TestClient::Fields row = {{"m_strMode", NameOf(shop)}, {"m_nItemID", ++id}};
            // One point short must be refused, and the exact price must be enough and leave
            // nothing.
            SetBalance(price.m_nCode, price.m_nAmount - 1);
            EXPECT_NE(m_Client.Error<CBuySpecialShopItemInfo>(row), "");
            SetBalance(price.m_nCode, price.m_nAmount);
            const auto bought = m_Client.Ok<CBuySpecialShopItemInfo>(row);
            EXPECT_EQ(Balance(price.m_nCode), 0);
            // Goods with a rarity arrive as one hero or one weapon; the others add to neither
            // list.
            EXPECT_EQ(bought.NEW_HERO_LIST.size() + bought.ITEM_RESULT->WeaponRet.size(), ware.m_nRarity > 0 ? 1u : 0u);
        }
    }
}

TEST_F(ShopTest, AnItemSetIsSoldOnlyByItsEventAndUpToItsLimit) {
    const TestClient::Fields set = {{"m_nItemSetCode", 1}};
    // Puts a blank event in the list, which the next step turns into a sale of set 1 with a limit
    // of one.
    m_Server.StartEvent("", 0);
    m_Server.Configure([](server::Configuration& config) {
        CEventData& sale = *config.m_Events.front();
        sale.ev_place = "BUYITEM";
        sale.ev_item = sale.ev_cnt = "1";
    });
    EXPECT_EQ(m_Client.Ok<CBuyItemInfo>(set).ITEM_RESULT->CashAdd, "-200");
    EXPECT_EQ(m_Client.PlayerInfo().PURCHASE_INFO.at(0)->ep_cnt, "1");
    EXPECT_EQ(m_Client.Error<CBuyItemInfo>(set), kSoldOut);
}

TEST_F(ShopTest, EveryDrawOfTheTodayShopNamesKnownGoods) {
    Edit([](server::Player& player) {
        for (int seed = 1; seed <= 100; ++seed) {
            for (const auto& offer : server::DrawTodayStock(player.Tables(), seed)) {
                EXPECT_GT(AsInt(offer->price), 0);
                // Larger prices would be shown cut off.
                EXPECT_LT(AsInt(offer->price), 100'000);
                // Type 2 is a consumable, whose code must have a row in the table; other types
                // pass unchecked.
                EXPECT_TRUE(offer->type != "2" || player.Tables().GetConsumableItemCode(AsInt(offer->code)));
            }
        }
    });
}

}  // namespace
