/*
 * Opens links and buys products through the session, then compares the calls recorded by the upper
 * layers with an expected list. Opened addresses are noted in the same record as purchases, errors
 * and callbacks, so one comparison also fixes their order. A test queues an answer before the call
 * that needs it, and Finish then completes the requests and empties the record. Without a queued
 * answer, the tests rely on the stub server's default reply.
 */
#include "engine/crypto/AES256Cipher.h"
#include "tests/protocol/session/SessionFlowTest.h"

class LinksTest : public SessionFlowTest {
protected:
    LinksTest() {
        Settings::Instance().m_strWebDomain = "game.example";
        Device::OverrideOpenUrl([this](const std::string& url) {
            m_Services.Note(url);
            return true;
        });
    }
    // The override holds `this`, so it is replaced here while m_Services still exists; otherwise a
    // later opening would call into a destroyed fixture.
    ~LinksTest() override { Device::OverrideOpenUrl({}); }
};

TEST_F(LinksTest, OnlyOurOwnHostsGetTheSession) {
    Session().MEMBER_DATA->mb_sid = "11";
    Session().PLAYER_INFO->sv_sid = "1";
    // The expected text is compared letter for letter, so the JSON must keep this exact field
    // order and spacing: any change alters the cipher text. Escaping comes last, because the
    // result goes into a query string.
    const std::string session = Url::Escape(AES256Cipher::AES_encrypt(
        R"({"mode":null,"mb_sid":"11","pl_sid":"22","sv_sid":"1","store":"GOOGLE","os":"a","lang":"English"})",
        Settings::Instance().m_strAesKey));

    // Case, a www prefix and a port do not make a host foreign. Both addresses already have a
    // query, hence the "&" before the session.
    for (const std::string ours : {"https://game.example/?page=a", "https://WWW.Game.example:8443/?page=a"}) {
        Session().OpenUrlWithSession(ours);
        EXPECT_TRUE(Finish({ours + "&session=" + session}));
    }
    // Each address contains the game's domain somewhere other than as its real host: in the path
    // or query, at the start of a longer host, as the tail of another name, before an "@", after a
    // backslash or in the fragment. All must be opened unchanged, without a session.
    for (const char* foreign : {"https://evil.test/game.example?x=game.example", "https://game.example.evil.test/",
                                "https://notgame.example/", "https://game.example@evil.test/",
                                "https://evil.test\\@game.example/", "https://evil.test#@game.example/"}) {
        Session().OpenUrlWithSession(foreign);
        EXPECT_TRUE(Finish({foreign}));
    }
}

TEST_F(LinksTest, SomeAddressesAreCommands) {
    // Four addresses leave only two calls: the empty one and UPDATE record nothing here, while
    // SHOP opens the shop and the article address becomes the server's redirect page.
    for (const Text& address : {Text(), Text("UPDATE"), Text("SHOP"), Text("attp://CAFE_ARTICLE_12")}) {
        Session().OpenUrlWithSession(address);
    }
    EXPECT_TRUE(Finish({"shop", m_Server.Url() + "/service/community_redirect.en"}));
}

TEST_F(LinksTest, TheUpdatePageIsThatOfTheStore) {
    Session().CONFIG_DATA = Json::Read<CConfigInfoResult_Data>(
        R"({"MAINTENANCE_UPDATE_GOOGLE": "https://g/", "MAINTENANCE_UPDATE_APPLE": "https://a/", "MAINTENANCE_UPDATE_ONE": "https://o/"})");
    Settings::Instance().m_strSystem = "ios";
    // The system decides only when no store is named: on ios the empty store gives the Apple page,
    // yet OTHER gives the Google page.
    for (const char* store : {"", "ONE", "OTHER"}) {
        Session().STORE_INFO = store;
        Session().GoUpdatePage();
    }
    EXPECT_TRUE(Finish({"https://a/", "https://o/", "https://g/"}));
}

TEST_F(LinksTest, TheTowerNotificationIsDueADayAfterTheLastReward) {
    // The reward is an hour old, so 86400 - 3600 = 82800 seconds remain.
    Session().GetVillageData()->vl_tower_date = ToText(TimeManager::GetCurrentTimestamp() - 3600);
    Session().CheckPush_MainTower();
    EXPECT_TRUE(Finish({"notify 2 82800"}));
}

class PurchasesTest : public SessionFlowTest {
protected:
    PurchasesTest() {
        m_hProduct->pi_code = "2000";
        m_hProduct->pi_package_name = "monthly";
        m_hProduct->pi_price_dollar_google = "$4.99";
        Session().SetPaymentItemList({m_hProduct});
    }

    // Initialised before the constructor's body runs, although declared below it, so the body can
    // fill it in.
    Shared<CPaymentItem> m_hProduct = MakeShared<CPaymentItem>();
};

TEST_F(PurchasesTest, TheStoreOpensOnlyAfterThePrecheck) {
    Session().StartCharge("2000");
    // StartCharge has only sent the precheck at this point. The purchase call and the loading
    // state follow when Finish lets the reply arrive.
    EXPECT_FALSE(m_Services.m_bLoading);
    EXPECT_TRUE(Finish({"purchase monthly"}));
    EXPECT_TRUE(m_Services.m_bLoading);
    EXPECT_EQ(Sent({"m_strItemID", "m_strReceipt"}), "2000|PRECHECK");

    // Code 7 is not in the payment list, so the code itself is passed to the store, whereas 2000
    // was translated to its package name.
    Session().StartCharge("7");
    EXPECT_TRUE(Finish({"purchase 7"}));
    AnswerFailure("IDS_ERROR_SOLD_OUT");
    Session().StartCharge("2000");
    EXPECT_TRUE(Finish({"error IDS_ERROR_SOLD_OUT"}));
}

TEST_F(PurchasesTest, TheStoresLatestPriceReplacesTheFixedOne) {
    EXPECT_FALSE(Session().m_bRefreshExternalPrice);
    EXPECT_EQ(m_hProduct->GetPrice(), "$4.99");
    // Two prices for one package: the later one must win over both the earlier one and the fixed
    // "$4.99".
    Session().UpdateSkuDetails("monthly", "5 kr");
    Session().UpdateSkuDetails("monthly", "6 kr");
    Session().RefreshExternalPrice();
    EXPECT_TRUE(Session().m_bRefreshExternalPrice);
    EXPECT_EQ(m_hProduct->GetPrice(), "6 kr");
}

TEST_F(PurchasesTest, TheFixedPriceIsThatOfTheStoreAndLanguage) {
    m_hProduct->pi_price_won = "5,900";
    m_hProduct->pi_price_dollar_ios = "$5.99";
    // Language matters only for GOOGLE here: ONE shows the won price even in German, and IOS the
    // dollar price even in Korean.
    const struct {
        const char* system;
        const char* store;
        LanguageType language;
        const char* price;
    } cases[] = {{"android", "GOOGLE", LanguageType::Korean, "5,900"},
                 {"android", "GOOGLE", LanguageType::English, "$4.99"},
                 {"android", "ONE", LanguageType::Deutsch, "5,900"},
                 {"ios", "IOS", LanguageType::Korean, "$5.99"}};
    for (const auto& [system, store, language, price] : cases) {
        Settings::Instance().m_strSystem = system;
        Session().STORE_INFO = store;
        Session().LOCAL_LANGUAGE->LANGUAGE = language;
        EXPECT_EQ(m_hProduct->GetPrice(), price) << system << " " << store;
    }
}

TEST_F(PurchasesTest, TheMonthlyPackageRunsFor31Days) {
    const auto isRunning = [](const char* receiptMark, int secondsAgo) {
        Session().PLAYER_SETTING_INFO = MakeShared<CPlayerSetting>();
        Session().PLAYER_SETTING_INFO->ps_shop_package1_recv = receiptMark;
        Session().PLAYER_SETTING_INFO->ps_shop_package1_date = ToText(TimeManager::GetCurrentTimestamp() - secondsAgo);
        return Session().IsPackage1Enable();
    };
    // 31 days are 31 * 86400 = 2678400 seconds. The last second before that still counts, the full
    // span does not, and a mark of "-1" means not running however recent the date.
    EXPECT_TRUE(isRunning("0", 2'678'399));
    EXPECT_FALSE(isRunning("0", 2'678'400));
    EXPECT_FALSE(isRunning("-1", 0));
}

TEST_F(PurchasesTest, APointShopShowsTheHeroRatherThanTheWeaponAndAlwaysCallsBack) {
    Session().LoadAllTextAssets();
    // Gives each text field a number to start from, so that no field is left unset when the
    // replies are applied.
    for (const auto& [name, value] : Json::TextMembers(*Session().PLAYER_INFO)) *value = "1";
    const auto buy = [&](eSpecialShopType shop) {
        Session().BuySpecialShopItemInfo(shop, 3, [&] { m_Services.Note("done"); });
    };
    const std::string weapon =
        R"("ITEM_RESULT": {"WeaponRet": [{"im_sid": "8", "im_code": "30100"}]}, "point_result": "40")";

    // The reply brings a hero and a weapon. Only the hero is announced, but both must end up in
    // the session's data.
    AnswerSuccess("{" + weapon + R"(, "NEW_HERO_LIST": [{"hr_sid": "6", "hr_code": "1004"}]})");
    buy(eSpecialShopType::MinorLeague);
    EXPECT_TRUE(Finish({"MinorLeague hero 6", "MinorLeague points 40", "done"}));
    EXPECT_EQ(Sent({"m_strMode", "m_nItemID"}), "MinorLeague|3");
    EXPECT_TRUE(Session().GetHeroData(6) && Session().GetItemData(8));

    // Without a hero the weapon is shown instead. The reply still carries point_result, yet for
    // Boss no points call is expected.
    AnswerSuccess("{" + weapon + "}");
    buy(eSpecialShopType::Boss);
    EXPECT_TRUE(Finish({"Boss item 8", "done"}));
    AnswerFailure("NO");
    buy(eSpecialShopType::Boss);
    EXPECT_TRUE(Finish({"error NO", "done"}));
}
