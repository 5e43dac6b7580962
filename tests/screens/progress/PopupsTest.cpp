#include "data/Settings.h"
#include "engine/widgets/Label.h"
#include "protocol/wire/ReplyDigest.h"
#include "screens/progress/attendance/AttendWindow.h"
#include "screens/progress/events/EventWindow.h"
#include "screens/progress/mail/MailAttachment.h"
#include "screens/progress/mail/MailView.h"
#include "shell/lobby/MainLobby.h"
#include "tests/shell/widgets/WidgetTest.h"
#include "tests/support/engine/StubHttpServer.h"

namespace {

class PopupsTest : public WidgetTest {
protected:
    static bool EventReads(std::string_view text) {
        return std::ranges::any_of(Root().m_EventWindow.Root().GetComponentsInChildren<Label>(),
                                   [text](const auto& label) { return label->PlainText().find(text) != text.npos; });
    }
};

TEST_F(PopupsTest, WithoutEventsTheFirstLobbyGoesStraightToAttendanceEvenWithANegativeCount) {
    Session().MAIL_INFO = MakeShared<MailInfo>();
    Session().PLAYER_SETTING_INFO = Read<CPlayerSetting>(R"({"ps_attend_cnt":"-1"})");
    MainLobby::Return();
    EXPECT_TRUE(Root().m_hAttendWindow.IsVisible());
    EXPECT_FALSE(Root().m_MessageBox.IsVisible());

    Root().m_EventWindow->ShowEventWindow(0, true, {});
    EXPECT_TRUE(Root().m_MessageBox.IsVisible());
}

TEST_F(PopupsTest, EventsThatEndWhileThePricesComeLeaveTheFirstLobbyQuietlyAtTheAttendance) {
    StubHttpServer server;
    Settings::Instance().m_strServerPath = server.Url();
    server.Answer(
        ReplyDigest::Sign(R"({"RESULT":"SUCCESS","DATA":{"RESULT_DATA":{}}})", Settings::Instance().m_strReplySalt));
    Session().MAIL_INFO = Read<MailInfo>(R"({"EVENT_LIST":[{"ev_sid":"1","ev_enddate":"9999999999","ev_popup":"Y"}]})");
    Session().PLAYER_SETTING_INFO = Read<CPlayerSetting>("{}");
    MainLobby::Return();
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
    EXPECT_FALSE(EventReads("$7.77"));
    EXPECT_EQ(closed, 0);
    Root().m_EventWindow->OnNext();
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupsTest, TheReaderShowsAsManyAttachmentsAsItHasSlotsAndMarksTheMailRead) {
    std::string attachments;
    for (int i = 1; i <= 7; ++i) {
        attachments += fmt::format(R"({}{{"im_group":"9","im_code":"1","im_cnt":"{}"}})", i > 1 ? "," : "", i);
    }
    Session().SetMailInfo(Read<MailInfo>(R"({"MAIL_LIST":[{"mi_sid":"9","im_group":"9","mi_end_date":"9999999999"}],
                                             "NOTICE_ITEM_LIST":[)" +
                                         attachments + "]}"));
    Root().m_MailView->ShowMailView({}, 9, 0);

    std::vector<std::string> counts;
    for (const auto& slot : Root().m_MailView.Root().GetComponentsInChildren<MailAttachment>()) {
        if (!slot->IsActiveSelf()) continue;
        for (const auto& label : slot->GetNode().GetComponentsInChildren<Label>()) counts.push_back(label->PlainText());
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"x1", "x2", "x3", "x4", "x5"}));
    ASSERT_EQ(Session().LOCAL_SETTING->READ_MAIL.size(), 1u);
    EXPECT_EQ(Session().LOCAL_SETTING->READ_MAIL[0].midx, "9");
    EXPECT_EQ(Session().LOCAL_SETTING->READ_MAIL[0].nidx, "0");
}

TEST_F(PopupsTest, AMailThatHasGoneClosesAtOnce) {
    Session().MAIL_INFO = MakeShared<MailInfo>();
    bool closed = false;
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

    Session().m_bFirstLobby = false;
    Session().MAIL_INFO = nullptr;
    Root().m_EventWindow->ShowEventWindow(0, false, {});
    EXPECT_FALSE(Root().m_MessageBox.IsVisible());
    EXPECT_FALSE(Root().m_EventWindow.IsVisible());
}

}  // namespace
