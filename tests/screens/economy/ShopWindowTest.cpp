/*
 * Opens the real shop window on session data written by each test and reads what its cells, labels
 * and marks show. The data must be in place before ShowShopWindow, which fills the page from it.
 * Parts of the page are found by the id or click attribute of their layout boxes, and a missing
 * part throws, which fails the test with its name. Purchases and events go through the same
 * buttons and windows a player uses, with the server's answers queued beforehand.
 */
#include <gmock/gmock.h>

#include "engine/layout/LayoutBox.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/economy/shop/packages/PaymentMoonStoneItem.h"
#include "screens/economy/shop/packages/PurchaseButton.h"
#include "screens/economy/shop/today/ShopPopupWindow.h"
#include "screens/economy/shop/today/TodayShopItem.h"
#include "screens/progress/events/EventWindow.h"
#include "shell/message/MessageBox.h"
#include "shell/widgets/ScrollList.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/game/GameTest.h"

namespace {

struct ShopWindowTest : StubbedSession<GameTest> {
    ShopWindowTest() {
        // Doubled braces are literal ones for fmt, and {0} puts the same kNow into both dates. The
        // package marks of "-1" keep the monthly packages from counting as running.
        Session().PLAYER_SETTING_INFO = Read<CPlayerSetting>(fmt::format(R"({{"ps_shop_rand":"1",
            "ps_shop_rand_date":"{0}","ps_shop_refresh_date":"0","ps_shop_dust_date":"{0}","ps_shop_package1_date":"0",
            "ps_shop_package1_recv":"-1","ps_shop_package2_recv":"-1","ps_shop_package3_recv":"-1",
            "ps_shop_package4_recv":"-1","ps_shop_package5_recv":"-1","ps_shop_package6_recv":"-1"}})",
                                                                         kNow));
        Session().CONFIG_DATA->MAX_DUNGEON = "10";
        Session().CONFIG_DATA->REVIEW_MODE = "0";
    }

    static ShopWindow& Shop() { return *Root().m_ShopWindow; }

    /// Opens the shop on today's offers as the server lists them, and gives a cell for each.
    static std::vector<Ref<TodayShopItem>> ShowTodayOffers(const char* offers) {
        // A reference to the session's own list, so the assignment below is what the shop reads
        // when it opens.
        auto& listed = Session().PLAYER_SETTING_INFO->today_item_list;
        listed = ReadList<CPlayerSetting_TodayItem>(offers);
        Shop().ShowShopWindow({});
        auto cells = Shop().GetNode().GetComponentsInChildren<TodayShopItem>();
        // There may be more cells than offers, but never fewer; callers index the cells by offer
        // and would otherwise run past the end.
        if (cells.size() < listed.size())
            throw std::runtime_error("the shop shows fewer of today's offers than it has");
        return cells;
    }

    /// The part of the shop's page with that id, or the button that calls that action.
    static Node& OnPage(std::string_view name) {
        for (const auto& box : Shop().GetNode().GetComponentsInChildren<LayoutBox>()) {
            for (const char* attribute : {"id", "click"}) {
                // An attribute can hold several words, and a whole word has to match, so
                // "DustBuy(1)" would not find a box for "DustBuy(10)". The first box that matches
                // wins.
                const auto words = SplitWords(box->Source().Value(attribute));
                if (std::ranges::find(words, name) != words.end()) return box->GetNode();
            }
        }
        throw std::runtime_error(std::string(name) + " is not on the shop's page");
    }

    /// The text of the label with that id beneath `root`.
    static std::string TextOf(const Node& root, std::string_view id) {
        for (const auto& box : root.GetComponentsInChildren<LayoutBox>()) {
            const auto words = SplitWords(box->Source().Value("id"));
            if (std::ranges::find(words, id) != words.end()) {
                return box->GetNode().GetComponentInChildren<Label>()->PlainText();
            }
        }
        throw std::runtime_error(std::string(id) + " is not there");
    }

    static void Click(std::string_view action) { OnPage(action).GetComponentInChildren<Button>()->Click(); }

    static int SoldMarksShown() {
        int shown = 0;
        // A mark's box stays on the page when its slot is unsold, so only marks active in the
        // scene are counted.
        for (const auto& box : OnPage("m_DustArea").GetComponentsInChildren<LayoutBox>()) {
            const bool isMark = box->Source().Value("id") == "m_DustShopSoldOutMarkList";
            if (isMark && box->GetNode().IsActiveInScene()) ++shown;
        }
        return shown;
    }
};

TEST_F(ShopWindowTest, PacksBeyondTheLastCellAreLeftOut) {
    std::string packs;
    // Nine packs, 1000 to 1008, for six cells: the first six appear in list order, and 1006 to
    // 1008 must be dropped without an error.
    for (int code = 1000; code < 1009; ++code) {
        packs += fmt::format(R"({}{{"pi_code":"{}","pi_count":"{}"}})", packs.empty() ? "" : ",", code, code);
    }
    Session().PAYMENT_ITEM_LIST = ReadList<CPaymentItem>("[" + packs + "]");
    Shop().ShowShopWindow({});

    const auto cells = Shop().GetNode().GetComponentsInChildren<PaymentMoonStoneItem>();
    ASSERT_EQ(cells.size(), 6u);
    for (size_t index = 0; index < cells.size(); ++index) {
        EXPECT_TRUE(cells[index]->IsActiveSelf());
        EXPECT_EQ(cells[index]->GetNode().GetComponentInChildren<PurchaseButton>()->m_ITEM_CODE,
                  ToText(1000 + static_cast<int>(index)));
    }
}

// The server keeps nine slots, but a list that lacks the one bought must not bring the game down.
TEST_F(ShopWindowTest, ADustSlotMissingFromTheListIsNotMarked) {
    CPlayerSetting& setting = *Session().PLAYER_SETTING_INFO;
    // Only slot 1 is listed, and it is already bought, so one mark shows before slot 9 is tried.
    setting.today_dust_list = ReadList<CPlayerSetting_TodayDustItem>(R"([{"id":"1","recv":"1"}])");
    Shop().ShowShopWindow({});
    EXPECT_EQ(SoldMarksShown(), 1);

    AnswerSuccess(fmt::format(R"({{"ITEM_RESULT":{{}},"ps_shop_dust_date":"{}","ps_shop_dust_reset":"1"}})", kNow));
    Click("DustBuy(9)");
    // The click only asks for confirmation; the request is sent once the message box is accepted.
    Root().m_MessageBox->OnOK();
    FinishHttpRequests();

    EXPECT_EQ(LastForm()["m_nSlot"], "9");
    // The purchase of slot 9 must not add an entry. The reply also reports a reset, which returns
    // slot 1 to "0" and takes its mark away.
    ASSERT_EQ(setting.today_dust_list.size(), 1u);
    EXPECT_EQ(setting.today_dust_list[0]->recv, "0");
    EXPECT_EQ(SoldMarksShown(), 0);
}

// Only a currency comes in amounts worth shortening; a consumable's count stands as the server wrote it.
TEST_F(ShopWindowTest, OnlyCurrencyOffersShortenTheirCount) {
    // Both offers have the same count and price and differ in type and code, so the type is what
    // decides between "x250000" and "x250K".
    const auto cells = ShowTodayOffers(R"([
        {"id":"1","recv":"0","type":"2","code":"10903","count":"250000","price":"10","price_type":"1"},
        {"id":"2","recv":"0","type":"3","code":"2","count":"250000","price":"10","price_type":"1"}])");
    EXPECT_EQ(TextOf(cells[0]->GetNode(), "m_TierLabel"), "x250000");
    EXPECT_EQ(TextOf(cells[1]->GetNode(), "m_TierLabel"), "x250K");

    for (const auto& [cell, count] : {std::pair{cells[0], "x250000"}, std::pair{cells[1], "x250K"}}) {
        cell->OnShowPopup();
        ShopPopupWindow& popup = *Root().m_ShopPopupWindow;
        // The popup's label puts the item's name before the count, so only its end is compared.
        // Cell and popup must agree on the form.
        EXPECT_THAT(TextOf(popup.GetNode(), "m_ItemNameLabel"), testing::EndsWith(count));
        popup.OnCloseWindow();
    }
}

// A price is written whole, without marks, until it is long enough to be shortened; and an event that gives the goods
// away says so in the player's language.
TEST_F(ShopWindowTest, TodayPricesAreWrittenWholeUntilTheyAreShortened) {
    const auto cells = ShowTodayOffers(R"([
        {"id":"1","recv":"0","type":"3","code":"2","count":"1","price":"42000","price_type":"1"},
        {"id":"2","recv":"0","type":"3","code":"2","count":"1","price":"150999","price_type":"1"}])");
    EXPECT_EQ(TextOf(cells[0]->GetNode(), "m_PriceLabel"), "42000");
    // Shortening cuts the rest off instead of rounding: 150999 becomes 150K, not 151K.
    EXPECT_EQ(TextOf(cells[1]->GetNode(), "m_PriceLabel"), "150K");
    cells[0]->OnShowPopup();
    EXPECT_EQ(TextOf(Root().m_ShopPopupWindow->GetNode(), "m_PriceLabel"), "42000");
    Root().m_ShopPopupWindow->OnCloseWindow();
    Shop().OnCloseWindow();

    Session().LOCAL_LANGUAGE->LANGUAGE = LanguageType::Deutsch;
    // The table has to be loaded after the language changes, or the label would still use the
    // earlier language's words.
    Session().LoadStringTable();
    Session().MAIL_INFO = Read<MailInfo>(
        R"({"EVENT_LIST":[{"ev_sid":"1","ev_enddate":"9999999999","ev_effect":"FREESHOP","ev_value":"151"}]})");
    Shop().ShowShopWindow({});
    // The cells found at the first opening are still the shop's own after it is closed and shown
    // again, so cells[0] carries the new label.
    EXPECT_EQ(TextOf(cells[0]->GetNode(), "m_PriceLabel"), "GRATIS");
}

// An event opened over the shop leads to its shelf there and then, and leaves nothing waiting for the next visit.
TEST_F(ShopWindowTest, AnEventOverTheOpenShopGlidesToItsShelfAtOnce) {
    Session().MAIL_INFO = Read<MailInfo>(
        R"({"EVENT_LIST":[{"ev_sid":"1","ev_enddate":"9999999999","ev_place":"SHOP","ev_effect":"SHOPR"}]})");
    Shop().ShowShopWindow({});
    // Lets the opening settle, so that the offset of 0 is a firm starting point and later movement
    // can only come from the event.
    RunSeconds(1);
    const ScrollList& page = *OnPage("m_WindowScroller").GetComponent<ScrollList>();
    ASSERT_EQ(page.Offset(), 0);

    Root().m_EventWindow->ShowEventWindow(1, false, {});
    Root().m_EventWindow->OnAction();
    RunSeconds(2);
    // The action closes the event window as well as moving the page beneath it.
    EXPECT_FALSE(Root().m_EventWindow.IsVisible());
    EXPECT_GT(page.Offset(), 0);

    Shop().OnCloseWindow();
    Shop().ShowShopWindow({});
    // Gives a leftover request time to scroll the page; staying at 0 shows that the shelf was
    // reached once and then forgotten.
    RunSeconds(2);
    EXPECT_EQ(page.Offset(), 0);
}

}  // namespace
