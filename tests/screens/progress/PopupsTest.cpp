#include "engine/widgets/Label.h"
#include "screens/progress/attendance/AttendWindow.h"
#include "screens/progress/events/EventWindow.h"
#include "screens/progress/mail/MailView.h"
#include "shell/lobby/MainLobby.h"
#include "tests/shell/widgets/WidgetTest.h"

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

TEST_F(PopupsTest, AMailThatHasGoneClosesAtOnce) {
    Session().MAIL_INFO = MakeShared<MailInfo>();
    bool closed = false;
    Root().m_MailView->ShowMailView([&](MailView&) { closed = true; }, 0, 5);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Root().m_MailView.IsVisible());
}

}  // namespace
