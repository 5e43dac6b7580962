/*
 * Plays the craft shop against a stubbed server and checks how it deals with replies that are
 * late, empty or still on their way. Open prepares the session and shows the window, Slot and Use
 * act on the first work table, and the tests then compare slot locks, sent forms and the stored
 * shop record.
 */
#include "engine/net/HttpClient.h"
#include "protocol/requests/CraftRequests.h"
#include "screens/items/craft/CraftShopConsumablePopupWindow.h"
#include "screens/items/craft/CraftShopTable.h"
#include "screens/items/craft/CraftShopWindow.h"
#include "screens/items/craft/ItemSlot_WorkTable.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/engine/ExpectedErrors.h"
#include "tests/support/game/GameTest.h"

namespace {

struct CraftShopTest : StubbedSession<GameTest> {
    /// Table 1 in that state, with these three codes in its slots, and the player with plenty of every material.
    static CraftShopWindow& Open(const char* interval, std::array<const char*, 3> slots) {
        const auto shop = MakeShared<CCraftShopInfo>();
        shop->cs_interval1 = interval;
        shop->cs_slot1_1 = slots[0];
        shop->cs_slot1_2 = slots[1];
        shop->cs_slot1_3 = slots[2];
        Session().CRAFT_SHOP_INFO = shop;
        // Stacks are filed under the item code, which also serves as their serial, so counts can
        // be looked up by code.
        for (const char* code : slots) {
            const auto stack = MakeShared<CConsumableItemData>();
            stack->im_sid = stack->im_code = code;
            stack->im_cnt = "99";
            Session().ITEM_CONSUMABLE_INFO[Util::ToInt(code, 0)] = stack;
        }
        CraftShopWindow& window = *Root().m_CraftShopWindow;
        window.ShowCraftShopWindow({});
        return window;
    }

    // Indexes start at 0 here but at 1 in the data: Slot(0) shows cs_slot1_1, and Slot(1) is sent
    // as slot 2.
    static ItemSlot_WorkTable& Slot(int index) {
        return *Root().m_CraftShopWindow->m_CraftShopTableList.at(0)->m_ItemList.at(index);
    }

    static void Use(int index) {
        Slot(index).OnTouchIcon();
        Root().m_CraftShopWindow->m_CraftShopPopup->OnAct();
    }
};

// The replies run in order against one window. After 41 is taken, 40 is older and a second 41 is
// no newer, so both are dropped, as are an empty and an unreadable number. 0 starts the count
// again, which lets 1 through.
TEST_F(CraftShopTest, AReplyThatIsOutOfDateChangesNothing) {
    const std::pair<Text, bool> replies[] = {{Text(), false}, {"41", true}, {"40", false}, {"41", false},
                                             {"x", false},    {"0", true},  {"1", true}};
    for (const auto& [sequence, taken] : replies) {
        const auto shop = MakeShared<CCraftShopInfo>();
        EXPECT_EQ(Root().m_CraftShopWindow->Accept({.CRAFT_SHOP_INFO = shop, .PSQ = sequence}), taken)
            << sequence.Str();
        EXPECT_EQ(Session().CRAFT_SHOP_INFO == shop, taken) << sequence.Str();
    }
}

// The product must stay collectable: nothing was given for it.
TEST_F(CraftShopTest, AReplyThatIsDroppedStillFreesItsSlot) {
    const std::string late = R"({"RESULT":"SUCCESS","DATA":{"RESULT_DATA":{"CRAFT_SHOP_INFO":{"cs_slot1_1":"0",
        "cs_interval1":"1"},"ITEM_RESULT":{"ConsumableRet":[{"im_code":"10951","im_add":"1"}]},"PSQ":"7"}}})";
    const std::string empty = R"({"RESULT":"SUCCESS","DATA":{}})";
    CraftShopWindow& window = Open("1", {"10951", "11001", "10701"});
    const auto stored = Session().CRAFT_SHOP_INFO;
    // Moves the window on to 50, so that the late reply with 7 is out of date.
    window.Accept({.CRAFT_SHOP_INFO = stored, .PSQ = "50"});
    const ExpectedErrors errors;
    for (const std::string& reply : {late, empty}) {
        m_Server.Answer(Signed(reply));
        Slot(0).OnTouchIcon();
        // While the request is out, the slot is locked and its collect area hidden. Both must be
        // undone even though the reply is dropped, with the record unchanged and the stack still
        // at 99.
        EXPECT_TRUE(Slot(0).IsLock());
        EXPECT_FALSE(Slot(0).m_ItemArea_Get->IsActiveSelf());
        FinishHttpRequests();

        EXPECT_FALSE(Slot(0).IsLock()) << reply;
        EXPECT_TRUE(Slot(0).m_ItemArea_Get->IsActiveSelf()) << reply;
        EXPECT_EQ(Session().CRAFT_SHOP_INFO, stored);
        EXPECT_EQ(stored->cs_slot1_1, "10951");
        EXPECT_EQ(Session().GetConsumableItemCount(10951), 99);
    }
}

// A reply overtaken by a later one would be dropped, and with it what it gave or took.
TEST_F(CraftShopTest, OnlyOneRequestIsOutAtATime) {
    Open("0", {"10201", "10202", "10203"});
    AnswerSuccess(R"({"CRAFT_SHOP_INFO":{"cs_slot1_1":"-10201","cs_slot1_2":"-10202","cs_slot1_3":"10203"},
        "PSQ":"3"})");
    Use(0);
    Use(1);
    // The second use has locked its slot but waits its turn. FinishHttpRequests then sees both
    // through, so two requests are counted below.
    EXPECT_EQ(HttpClient::Instance().InFlight(), 1);
    EXPECT_TRUE(Slot(0).IsLock() && Slot(1).IsLock());
    FinishHttpRequests();

    ASSERT_EQ(m_Server.Requests().size(), 2u);
    EXPECT_EQ(LastForm()["m_nSlotID"], "2");
    EXPECT_FALSE(Slot(0).IsLock() || Slot(1).IsLock());
    EXPECT_EQ(Session().CRAFT_SHOP_INFO->cs_slot1_2, "-10202");
}

TEST_F(CraftShopTest, TheShopStaysOpenWhileAMaterialFliesToTheKiln) {
    CraftShopWindow& window = Open("0", {"10201", "10202", "10203"});
    Slot(0).OnTouchIcon();
    window.m_CraftShopPopup->OnMake();
    // The make request goes out when the flight has ended. Until then closing is refused, and
    // nothing has reached the server yet.
    window.OnCloseWindow();
    EXPECT_TRUE(window.IsVisible());
    EXPECT_TRUE(m_Server.Requests().empty());

    RunSeconds(3);
    FinishHttpRequests();
    EXPECT_EQ(LastForm()["m_strMode"], "MAKE");
    EXPECT_EQ(LastForm()["m_nWorkTable"], "10201");
    window.OnCloseWindow();
    EXPECT_FALSE(window.IsVisible());
}

}  // namespace
