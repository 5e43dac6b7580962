/*
 * Checks the windows that come up over the lobby: attendance, events, mail and the tooltips of
 * rewards. The tests write the player's records into Session() first, because the windows take
 * their content from there, then open a window through Root() and judge it by its visibility and
 * by the text of its labels. Callbacks handed to a window tell when it closes itself. Only the
 * price test puts a server behind the windows; there the order of request, change and reply is the
 * point.
 */
#include "data/Settings.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/wire/ReplyDigest.h"
#include "screens/economy/shop/widgets/ConsumableItemForShop.h"
#include "screens/progress/attendance/AttendWindow.h"
#include "screens/progress/events/EventWindow.h"
#include "screens/progress/mail/MailAttachment.h"
#include "screens/progress/mail/MailView.h"
#include "shell/lobby/MainLobby.h"
#include "shell/widgets/ItemRewardBox.h"
#include "shell/widgets/TooltipLauncher.h"
#include "shell/widgets/TooltipWindow.h"
#include "tests/shell/widgets/WidgetTest.h"
#include "tests/support/engine/StubHttpServer.h"

namespace {

class PopupsTest : public WidgetTest {
protected:
    // Searches every label the window returns without asking whether it is active, unlike
    // TooltipOf. A false result therefore means that the text is gone, not merely hidden.
    static bool EventReads(std::string_view text) {
        return std::ranges::any_of(Root().m_EventWindow.Root().GetComponentsInChildren<Label>(),
                                   [text](const auto& label) { return label->PlainText().find(text) != text.npos; });
    }

    /// What the tooltip of the slot on or beneath `node` reads, all its labels in one.
    static std::string TooltipOf(const Node& node) {
        // The node must have a launcher on or beneath it, since the result is used unchecked.
        node.GetComponentInChildren<TooltipLauncher>()->OnShowToolTip();
        // Bars fence each label, so a search can ask for a whole one: "|3|" finds a label that
        // reads 3, but not one that reads 13 or x3.
        std::string text = "|";
        for (const auto& label : Root().m_Tooltip.Root().GetComponentsInChildren<Label>()) {
            if (label->IsActiveInScene()) text += label->PlainText() + "|";
        }
        // The tooltip window is shared by all slots, so it is put away before the next one is
        // read.
        Root().m_Tooltip->HideToolTip();
        return text;
    }
};

TEST_F(PopupsTest, WithoutEventsTheFirstLobbyGoesStraightToAttendanceEvenWithANegativeCount) {
    Session().MAIL_INFO = MakeShared<MailInfo>();
    Session().PLAYER_SETTING_INFO = Read<CPlayerSetting>(R"({"ps_attend_cnt":"-1"})");
    MainLobby::Return();
    EXPECT_TRUE(Root().m_hAttendWindow.IsVisible());
    EXPECT_FALSE(Root().m_MessageBox.IsVisible());

    // Now that the lobby has been shown, the same empty event list does bring up the message; the
    // silence above belongs to the first visit.
    Root().m_EventWindow->ShowEventWindow(0, true, {});
    EXPECT_TRUE(Root().m_MessageBox.IsVisible());
}

TEST_F(PopupsTest, EventsThatEndWhileThePricesComeLeaveTheFirstLobbyQuietlyAtTheAttendance) {
    StubHttpServer server;
    Settings::Instance().m_strServerPath = server.Url();
    // The reply succeeds but brings no prices, and it is signed with the salt from Settings.
    server.Answer(
        ReplyDigest::Sign(R"({"RESULT":"SUCCESS","DATA":{"RESULT_DATA":{}}})", Settings::Instance().m_strReplySalt));
    Session().MAIL_INFO = Read<MailInfo>(R"({"EVENT_LIST":[{"ev_sid":"1","ev_enddate":"9999999999","ev_popup":"Y"}]})");
    Session().PLAYER_SETTING_INFO = Read<CPlayerSetting>("{}");
    MainLobby::Return();
    // The order matters: Return() has to see the event so that it asks for prices, and the list
    // has to be empty before FinishHttpRequests() lets the reply in. Clearing it earlier would
    // only repeat the test without events.
    Session().MAIL_INFO->EVENT_LIST.clear();
    FinishHttpRequests();
    EXPECT_TRUE(Root().m_hAttendWindow.IsVisible());
    EXPECT_FALSE(Root().m_MessageBox.IsVisible());
    EXPECT_FALSE(Root().m_EventWindow.IsVisible());
}

TEST_F(PopupsTest, TheSlideshowSkipsQuietEventsAndCarriesNoPriceOver) {
    Session().PAYMENT_ITEM_LIST = ReadList<CPaymentItem>(R"([{"pi_code":"7","pi_price_origin":"$7.77"}])");
    Session().MAIL_INFO = Read<MailInfo>(R"({"EVENT_LIST":[
        {"ev_sid":"1","ev_enddate":"9999999999","ev_popup":"Y","ev_pricesize":"20","ev_item":"7"},
        {"ev_sid":"2","ev_enddate":"9999999999","ev_popup":"N","ev_pricesize":"20","ev_item":"7"},
        {"ev_sid":"3","ev_enddate":"9999999999","ev_popup":"Y","ev_pricesize":"20","ev_item":"8"}]})");
    int closed = 0;
    Root().m_EventWindow->ShowEventWindow(0, true, [&](EventWindow&) { ++closed; });
    EXPECT_TRUE(EventReads("$7.77"));
    Root().m_EventWindow->OnNext();
    // Event 3 sells item 8, which PAYMENT_ITEM_LIST lacks, so the price of event 1 would still
    // stand here if the label were not reset. Event 2 sells item 7 and would show $7.77 again if
    // it were not skipped.
    EXPECT_FALSE(EventReads("$7.77"));
    // One step led from event 1 to event 3, past the one with ev_popup N; the second step finds
    // nothing more and calls back exactly once.
    EXPECT_EQ(closed, 0);
    Root().m_EventWindow->OnNext();
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupsTest, TheReaderShowsEveryAttachmentAndMarksTheMailRead) {
    std::string attachments;
    for (int i = 1; i <= 7; ++i) {
        // The trailing comma is valid JSON only because the entry of group 8 follows. The counts 1
        // to 7 double as names, so the labels also prove the order.
        attachments += fmt::format(R"({{"im_group":"9","im_code":"1","im_cnt":"{}"}},)", i);
    }
    Session().SetMailInfo(Read<MailInfo>(R"({"MAIL_LIST":[{"mi_sid":"9","im_group":"9","mi_end_date":"9999999999"},
                                                          {"mi_sid":"8","im_group":"8","mi_end_date":"9999999999"}],
                                             "NOTICE_ITEM_LIST":[)" +
                                         attachments + R"({"im_group":"8","im_code":"2","im_cnt":"8"}]})"));
    // Collects the labels of the active slots in order and checks the layout on the way: each icon
    // must lie wholly on the screen and overlap none before it.
    const auto shownCounts = [this] {
        RunFrames(1);
        std::vector<std::string> counts;
        std::vector<Rect> places;
        for (const auto& slot : Root().m_MailView.Root().GetComponentsInChildren<MailAttachment>()) {
            // Slots may stay in the tree after a longer mail, so only those switched on count.
            if (!slot->IsActiveSelf()) continue;
            const Label& label = *slot->GetNode().GetComponentInChildren<Label>();
            const Rect place = slot->GetNode().GetComponentInChildren<Sprite>()->WorldBounds();
            // The intersection equals the icon's own rectangle only if no part of it sticks out.
            EXPECT_EQ(place.Intersection(Screen::Bounds()), place) << label.PlainText();
            for (const Rect& other : places) EXPECT_TRUE(place.Intersection(other).IsEmpty()) << label.PlainText();
            places.push_back(place);
            counts.push_back(label.PlainText());
        }
        return counts;
    };

    Root().m_MailView->ShowMailView({}, 9, 0);
    EXPECT_EQ(shownCounts(), (std::vector<std::string>{"x1", "x2", "x3", "x4", "x5", "x6", "x7"}));
    // An assertion, because the next lines index the first entry.
    ASSERT_EQ(Session().LOCAL_SETTING->READ_MAIL.size(), 1u);
    EXPECT_EQ(Session().LOCAL_SETTING->READ_MAIL[0].midx, "9");
    EXPECT_EQ(Session().LOCAL_SETTING->READ_MAIL[0].nidx, "0");

    // Opened straight after the mail with seven attachments, so six slots have to go dark again.
    Root().m_MailView->ShowMailView({}, 8, 0);
    EXPECT_EQ(shownCounts(), std::vector<std::string>{"x8"});
}

// The amounts held (50000 and 57) differ from those given (1 and 3), so the number in the text
// tells which of the two the tooltip used.
TEST_F(PopupsTest, ARewardsTooltipNamesWhatItGivesAndNotWhatThePlayerHolds) {
    Session().PLAYER_INFO->SetCASH(50000);
    const auto stones = MakeShared<CConsumableItemData>();
    stones->set_im_code_i(10911);
    stones->set_im_cnt_i(57);
    Session().ITEM_CONSUMABLE_INFO[10911] = stones;
    Session().SetMailInfo(Read<MailInfo>(R"({"MAIL_LIST":[{"mi_sid":"9","im_group":"9","mi_end_date":"9999999999"}],
        "NOTICE_ITEM_LIST":[{"im_group":"9","im_code":"1","im_cnt":"1"},{"im_group":"9","im_code":"10911","im_cnt":"3"}]})"));
    Root().m_MailView->ShowMailView({}, 9, 0);
    // The table below relies on the slots coming in the order of NOTICE_ITEM_LIST: code 1 first,
    // then 10911.
    const auto slots = Root().m_MailView.Root().GetComponentsInChildren<MailAttachment>();
    ItemRewardBox& cash = Build<ItemRewardBox>("<reward/>");
    cash.SetItem(1, 1);
    ItemRewardBox& limitStones = Build<ItemRewardBox>("<reward/>");
    limitStones.SetItem(10911, 3);
    ConsumableItemForShop& bundled = Build<ConsumableItemForShop>("<bundle-item/>");
    bundled.SetItem(10911, 3);

    struct Case {
        const char* slot;
        // Only a reference, so the widgets have to outlive the table.
        const Node& node;
        const char* gives;
        const char* holds;
    };
    const Case cases[] = {
        {"a mail's moonstones", slots[0]->GetNode(), "Moonstones x1", "50000"},
        {"a mail's stones", slots[1]->GetNode(), " x3", "57"},
        {"a result's moonstones", cash.GetNode(), "Moonstones+1", "50000"},
        {"a result's stones", limitStones.GetNode(), "|3|", "57"},
        {"a pack's stones", bundled.GetNode(), " x3", "57"},
    };
    for (const Case& test : cases) {
        const std::string text = TooltipOf(test.node);
        EXPECT_NE(text.find(test.gives), text.npos) << test.slot << ": " << text;
        EXPECT_EQ(text.find(test.holds), text.npos) << test.slot << ": " << text;
    }
}

TEST_F(PopupsTest, AMailThatHasGoneClosesAtOnce) {
    Session().MAIL_INFO = MakeShared<MailInfo>();
    bool closed = false;
    // The mail record is empty, so number 5 cannot be found. The callback must run inside this
    // call, as no frame passes before the check.
    Root().m_MailView->ShowMailView([&](MailView&) { closed = true; }, 0, 5);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Root().m_MailView.IsVisible());
}

// Before the lobby has shown itself nobody has asked for the events, and without the mail record nothing is known.
TEST_F(PopupsTest, OnlyAPlayerInTheLobbyIsToldThatThereAreNoEvents) {
    Session().MAIL_INFO = MakeShared<MailInfo>();
    Session().m_bFirstLobby = true;
    Root().m_EventWindow->ShowEventWindow(0, false, {});
    EXPECT_FALSE(Root().m_MessageBox.IsVisible());

    // Both conditions are turned round: the lobby has been shown, so only the missing record can
    // keep the message away.
    Session().m_bFirstLobby = false;
    Session().MAIL_INFO = nullptr;
    Root().m_EventWindow->ShowEventWindow(0, false, {});
    EXPECT_FALSE(Root().m_MessageBox.IsVisible());
    EXPECT_FALSE(Root().m_EventWindow.IsVisible());
}

}  // namespace
