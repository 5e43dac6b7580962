/*
 * Tests the lobby: its notice ticker, quest count, side menu, top bar, experience bar and the
 * sleep screen. MainLobby::Return brings the lobby up, and tests then read its labels or press its
 * controls through the scene root and TopMenu. Session data set before the return is what the
 * lobby starts from; some tests change it afterwards to see the lobby follow.
 */
#include "battle/flow/start/ArenaStartWindow.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/help/SleepWindow.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/NoticeTicker.h"
#include "shell/lobby/SideMenuWindow.h"
#include "shell/lobby/TopMenu.h"
#include "tests/shell/widgets/WidgetTest.h"

namespace {

class LobbyTest : public WidgetTest {
protected:
    LobbyTest() { Session().m_bFirstLobby = false; }

    // The whole text must match, colour codes included, but any label in the lobby may be the one.
    static bool LobbyReads(std::string_view text) {
        return std::ranges::any_of(Root().SCENE_LOBBY.Root().GetComponentsInChildren<Label>(),
                                   [text](const auto& label) { return label->GetText() == text; });
    }
};

TEST_F(LobbyTest, TheTickerShowsAnExpiredNoticeOnceAndSkipsNone) {
    Session().MAIL_INFO = Read<MailInfo>(R"({"NOTICE_LIST":[
        {"nt_sid":"1","nt_title":"A","nt_end_date":"9999999999"}, {"nt_sid":"2","nt_title":"B","nt_end_date":"5"},
        {"nt_sid":"3","nt_title":"C","nt_end_date":"9999999999"}]})");
    MainLobby::Return();
    // B ended long ago at time 5, so it has its one turn and then drops out. C must still follow
    // it, which would fail if removing B moved the position one too far.
    for (const char* title : {"A", "B", "C", "A", "C"}) {
        EXPECT_TRUE(LobbyReads(std::string("[00DD00][NOTICE][-] ") + title)) << title;
        RunSeconds(4.4f);
    }
}

TEST_F(LobbyTest, TheTickerTakesATapOnlyWhileItShowsANotice) {
    Session().MAIL_INFO =
        Read<MailInfo>(R"({"NOTICE_LIST":[{"nt_sid":"1","nt_title":"A","nt_end_date":"9999999999"}]})");
    MainLobby::Return();
    const Ref<Button> ticker =
        Root().SCENE_LOBBY.Root().GetComponentInChildren<NoticeTicker>()->GetNode().GetComponentInChildren<Button>();
    EXPECT_TRUE(LobbyReads("[00DD00][NOTICE][-] A"));
    EXPECT_TRUE(ticker->IsEnabled());
    Session().MAIL_INFO->NOTICE_LIST.clear();
    // The list is emptied while A is on show, so the ticker notices at its next turn.
    RunSeconds(4.4f);
    EXPECT_FALSE(LobbyReads("[00DD00][NOTICE][-] A"));
    EXPECT_FALSE(ticker->IsEnabled());
}

TEST_F(LobbyTest, TheQuestButtonCountsTheDailyQuestsThatHaveStarted) {
    MainLobby::Return();
    // The first quest is done and the second is not, giving 1/2. The third starts far in the
    // future and the fourth has a code outside the daily ones, so neither counts.
    Session().SetQuestInfo(ReadList<CQuestData>(R"([
        {"qe_sid":"1","qe_code":"1001","qe_count":"3","qe_goal":"3"}, {"qe_sid":"2","qe_code":"1002","qe_goal":"3"},
        {"qe_sid":"3","qe_code":"1003","qe_startdate":"9999999999"}, {"qe_sid":"4","qe_code":"7"}])"));
    EXPECT_TRUE(LobbyReads("[FFFF00]Quests 1/2[-]"));
}

TEST_F(LobbyTest, TheSideMenuStaysShutUntilTheTutorialIsThrough) {
    MainLobby::Return();
    // The shut case has to come first, since a menu once opened would stay visible for the other.
    for (const auto& [story, opens] : {std::pair{"12", false}, {"13", true}}) {
        Session().PLAYER_INFO->pl_story = story;
        TopMenu::Instance().OnShowSideMenu();
        EXPECT_EQ(TopMenu::Instance().m_SideMenu->IsVisible(), opens);
    }
}

TEST_F(LobbyTest, AFightAgainWaitsUntilTheTutorialIsThrough) {
    // Story 12 is still inside the tutorial and 13 is past it; the closed case runs first, as an
    // open window would spoil it.
    for (const auto& [story, opens] : {std::pair{"12", false}, {"13", true}}) {
        Session().PLAYER_INFO->pl_story = story;
        Root().SCENE_LOBBY->ShowLobby(eContentsView::StartArenaAndPlay, eGameType::MainPVP);
        EXPECT_EQ(Root().m_ArenaStartWindow.IsVisible(), opens) << story;
    }
}

TEST_F(LobbyTest, TheBarLiesBetweenPagesAndPopupsAndGoesBackOneWindowAtATime) {
    MainLobby::Return();
    CWindow& page = Build<CWindow>(R"(<window class="CWindow" page="true" modal="true"/>)");
    CWindow& popup = Build<CWindow>(R"(<window class="CWindow" modal="true"/>)");
    page.ShowWindow();
    popup.ShowWindow();
    const auto& windows = page.GetNode().Parent()->Children();
    // Later children lie in front: the page is third from the end, the bar second, and the popup
    // last.
    EXPECT_EQ(windows.end()[-3].get(), &page.GetNode());
    EXPECT_EQ(windows.end()[-2].get(), &TopMenu::Instance().GetNode());

    // The popup is on top and goes first; the page needs a second call.
    TopMenu::Instance().OnBack();
    EXPECT_TRUE(page.IsVisible() && !popup.IsVisible());
    TopMenu::Instance().OnBack();
    EXPECT_FALSE(page.IsVisible());
}

TEST_F(LobbyTest, TheExperienceBarStandsAtItsShareWhenThePlayerComesBackToTheLobby) {
    // Level 5 runs from the experience in row 4 to that in row 5. With 100 and 200 as an example,
    // 43 percent of the way would be 143.
    const int64_t start = Util::ToLong(Session().GetLevelCode(4)->hr_level_exp, -1);
    const int64_t end = Util::ToLong(Session().GetLevelCode(5)->hr_level_exp, -1);
    Session().PLAYER_INFO->pl_level = "5";
    Session().PLAYER_INFO->pl_exp = ToText(start + (end - start) * 43 / 100);
    const ExpProgressValue progress = Session().GetLevelProgress();
    const auto sprites = TopMenu::Instance().GetNode().GetComponentsInChildren<Sprite>();
    const auto fill =
        std::ranges::find(sprites, "m_FrontBar", [](const auto& sprite) { return sprite->GetNode().Name(); });
    // The iterator is dereferenced below, so a missing bar has to end the test here.
    ASSERT_NE(fill, sprites.end());

    MainLobby::Return();
    RunSeconds(1);
    EXPECT_NEAR((*fill)->FillAmount(), progress.fValue / progress.fRange, 0.01f) << "the first lobby";
    // Opening and closing a page before the second return checks that the bar is filled again and
    // doesn't stay empty or half way.
    CWindow& page = Build<CWindow>(R"(<window class="CWindow" page="true" modal="true"/>)");
    page.ShowWindow();
    RunSeconds(1);
    page.OnCloseWindow();
    MainLobby::Return();
    RunSeconds(1);
    EXPECT_NEAR((*fill)->FillAmount(), progress.fValue / progress.fRange, 0.01f) << "back from a page";
}

TEST_F(LobbyTest, OnlyAStraightLongSwipeEndsTheSleep) {
    Root().ShowSleepWindow();
    // Too short, diagonal, and one that just reaches the limit across: 0.4 of a world unit is 96.
    for (const Vec2 swipe : {Vec2(0, 72), Vec2(120, 120), Vec2(96, 120), Vec2(-120, -96)}) {
        Press({});
        Slide(swipe);
        Lift();
        EXPECT_TRUE(Root().m_SleepWindow.IsVisible());
    }
    // The failed swipes leave the sleep in force, with its low frame rate and the normal layer's
    // camera switched off.
    EXPECT_EQ(Time::TargetFrameRate(), 24);
    EXPECT_FALSE(Camera::Of(Layer::Normal)->IsEnabled());

    Press({});
    // 120 is half a world unit with no movement across, which is long and straight enough.
    Slide({0, 120});
    Lift();
    EXPECT_FALSE(Root().m_SleepWindow.IsVisible());
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_FALSE(Camera::Of(Layer::Normal));
}

}  // namespace
