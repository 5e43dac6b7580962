/*
 * Tests the shell around the game's pages: message boxes, the back key, the modal stack, request
 * retries, frame rate, the enchantment hammer and sound. Most tests act on the one message box of
 * the scene root, which a later message takes over, and collect its answers in m_hAnswers. Time is
 * driven by RunFrames and RunSeconds, and FinishHttpRequests must run before the outcome of a
 * request can be checked.
 */
#include <gmock/gmock.h>

#include "data/Settings.h"
#include "data/tables/rows/StoryCode.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "protocol/InternetData.h"
#include "protocol/requests/AccountRequests.h"
#include "protocol/wire/ReplyDigest.h"
#include "shell/AudioPlayer.h"
#include "shell/message/MessageBox.h"
#include "shell/widgets/UIButtonHelper.h"
#include "startup/story/StoryController.h"
#include "tests/support/engine/ExpectedErrors.h"
#include "tests/support/engine/StubHttpServer.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre;
using Type = eMessageBoxType;
using Result = eMessageBoxResultType;

class ShellTest : public GameTest {
protected:
    // Every call reuses the root's box, so the reference stays good for later messages, but the
    // former message loses its place.
    MessageBox& Ask(Type type) {
        return Root().ShowMessageBox("Well?", type, "", [this](Result answer) { m_hAnswers.push_back(answer); });
    }

    // The key is only injected here; the frames after it give the windows time to react.
    void PressBack() {
        Input::Inject::KeyDown(Key::Back);
        Input::Inject::KeyUp(Key::Back);
        RunFrames(3);
    }

    CWindow& OpenModalWindow() {
        auto& window = Root().TierNode(MainScene::Tier::Windows).AddChild("", false).AddComponent<CWindow>();
        // Both flags are set before the window is shown: one makes it modal, the other lets the
        // back key close it.
        window.m_bMessageBlock = window.m_bUseBackKey = true;
        window.ShowWindow();
        return window;
    }

    /// The OK beside Cancel.
    static Button& OKButton() {
        return *Root().m_MessageBox->GetNode().GetComponentInChildren<UIButtonHelper>()->m_Button;
    }

    std::vector<Result> m_hAnswers;
};

// An empty answer list means that OnOK gave no answer at all. That holds for CHK_CONFIRM without
// its tick, and for the TIMEOUT kind even with it. OnOK is called directly, so a greyed button
// plays no part here.
TEST_F(ShellTest, TheTickDecidesWhatOKAnswers) {
    const struct {
        Type type;
        bool ticked;
        std::vector<Result> answers;
    } cases[] = {
        {Type::OKCANCEL_CHK_CONFIRM, false, {}},          {Type::OKCANCEL_CHK_CONFIRM, true, {Result::OK}},
        {Type::OKCANCEL_CHK_ASK, false, {Result::OK}},    {Type::OKCANCEL_CHK_ASK, true, {Result::OK_DONTASK}},
        {Type::OKCANCEL_CHK_OPTION, false, {Result::OK}}, {Type::OKCANCEL_CHK_OPTION, true, {Result::OK_OPTION}},
        {Type::OKCANCEL_CHK_CONFIRM_TIMEOUT, true, {}},
    };
    for (const auto& [type, ticked, answers] : cases) {
        MessageBox& box = Ask(type);
        if (ticked) box.SetDefaultAsk();
        box.OnOK();
        // The exchange empties the list as it compares, so no answer leaks into the next case.
        EXPECT_EQ(std::exchange(m_hAnswers, {}), answers);
    }
}

TEST_F(ShellTest, AnOKThatWouldNotAnswerIsGreyedUntilTheTickIsGiven) {
    for (const Type type : {Type::OKCANCEL, Type::OKCANCEL_CHK_ASK, Type::OKCANCEL_CHK_OPTION}) {
        Ask(type);
        EXPECT_TRUE(OKButton().IsEnabled()) << static_cast<int>(type);
    }

    Ask(Type::OKCANCEL_CHK_CONFIRM);
    Toggle& tick = *Root().m_MessageBox->GetNode().GetComponentInChildren<Toggle>();
    Button& ok = OKButton();
    EXPECT_FALSE(ok.IsEnabled());
    // A click on the greyed button must add nothing, which the empty list below confirms.
    ok.Click();
    tick.SetOn(true);
    EXPECT_TRUE(ok.IsEnabled());
    tick.SetOn(false);
    EXPECT_FALSE(ok.IsEnabled());
    EXPECT_THAT(m_hAnswers, ElementsAre());

    // The next box that wants a tick starts greyed again, though the last one was ticked.
    tick.SetOn(true);
    // The box is reused, so ok and tick still point at its live widgets.
    Ask(Type::OKCANCEL_CHK_CONFIRM);
    EXPECT_FALSE(ok.IsEnabled());
    tick.SetOn(true);
    ok.Click();
    EXPECT_THAT(m_hAnswers, ElementsAre(Result::OK));
}

TEST_F(ShellTest, TheBackKeyAnswersAsTheCloseButtonWould) {
    for (const Type type : {Type::OK, Type::OKCANCEL, Type::NONE}) {
        Ask(type);
        PressBack();
    }
    // Three boxes but two answers: a box of type NONE has no button to stand for, so the back key
    // gets nothing from it.
    EXPECT_THAT(m_hAnswers, ElementsAre(Result::OK, Result::CANCEL));
}

TEST_F(ShellTest, ACountdownAnswersUnlessAnotherMessageReplacesIt) {
    Ask(Type::OK).SetTimer(5);
    RunSeconds(4.4f);
    EXPECT_THAT(m_hAnswers, ElementsAre());
    // The answer falls between 4.4 and 4.6 seconds, and it is OK_TIMER, so a handler can tell it
    // from a pressed OK.
    RunSeconds(0.2f);
    EXPECT_THAT(m_hAnswers, ElementsAre(Result::OK_TIMER));

    Ask(Type::OK).SetTimer(5);
    Ask(Type::OK);
    RunSeconds(6);
    // Still the one answer from before: the replaced message takes its countdown with it, and its
    // successor has none.
    EXPECT_EQ(m_hAnswers.size(), 1u);
}

TEST_F(ShellTest, OnePressOfTheBackKeyClosesOnlyTheTopWindow) {
    CWindow& lower = OpenModalWindow();
    CWindow& upper = OpenModalWindow();
    // Hiding and showing makes the lower window the later one to hear the key.
    lower.SetActive(false);
    lower.SetActive(true);
    lower.ShowWindow();

    Root().ShowLoading(true);
    // While the loading overlay is up, an early press is swallowed and neither window closes.
    PressBack();
    EXPECT_TRUE(upper.IsVisible());

    Root().ShowLoading(false);
    PressBack();
    EXPECT_FALSE(upper.IsVisible());
    EXPECT_TRUE(lower.IsVisible());
}

// A page whose request hangs cannot be left until the reply comes, but the player can always leave the game.
TEST_F(ShellTest, OverARequestThatHangsTheBackKeyAsksToQuitFromAnyPage) {
    // Visibility alone isn't enough, because a box lying under the overlay is visible too; it must
    // also not be blocked.
    const auto asksToQuit = [] {
        return Root().m_MessageBox.IsVisible() && !CWindow::IsMessageBlock(Root().m_MessageBox.Get());
    };
    OpenModalWindow();
    Root().ShowLoading(true);
    RunSeconds(0.3f);
    PressBack();
    EXPECT_FALSE(Root().m_MessageBox.IsVisible()) << "a reply that is only a moment away is waited for";

    // Now about 0.8 seconds have passed since the overlay came up, against 0.3 at the first press,
    // so the wait counts as hanging.
    RunSeconds(0.5f);
    PressBack();
    EXPECT_TRUE(asksToQuit());
    // A second press dismisses the question, and the request goes on waiting under its overlay.
    PressBack();
    EXPECT_FALSE(Root().m_MessageBox.IsVisible());
    EXPECT_TRUE(Root().IsLoadingSplash());

    // A box that the overlay covers comes in front of it first, and that press does not answer it.
    Ask(Type::OK);
    PressBack();
    EXPECT_TRUE(asksToQuit());
    EXPECT_THAT(m_hAnswers, ElementsAre());
    PressBack();
    EXPECT_THAT(m_hAnswers, ElementsAre(Result::OK));

    // Nor does a tutorial step keep the player from leaving a game that can go no further.
    const auto row = MakeShared<StoryCode>();
    // The row's group equals the player's story, so CheckStory can pick it up.
    row->so_group = Session().PLAYER_INFO->pl_story = "1";
    row->so_check_packet = "N";
    row->so_act_type = "1";
    row->so_actor = row->so_act_value = row->so_background = row->so_position = "0";
    Session().m_hStoryCodeTable = {row};
    Root().m_StoryController->CheckStory();
    // Without a running tutorial step the press below would prove nothing, hence the hard stop.
    ASSERT_TRUE(Root().IsTutorialStep());
    PressBack();
    EXPECT_TRUE(asksToQuit());
}

// The hammer waits on its reply as the spinner does, and a reply that never comes must not keep the player in.
TEST_F(ShellTest, OverAnEnchantmentThatHangsTheBackKeyAsksToQuit) {
    OpenModalWindow();
    Root().ShowEnchantLoading(true, [] {});
    RunSeconds(5);
    PressBack();
    EXPECT_TRUE(Root().m_MessageBox.IsVisible() && !CWindow::IsMessageBlock(Root().m_MessageBox.Get()));
}

TEST_F(ShellTest, AWindowWhoseCloseReachesForSomethingGoneClosesAndNotesIt) {
    CWindow& lower = OpenModalWindow();
    CWindow& upper = OpenModalWindow();
    // The handler goes through an empty Ref, as if its target had been destroyed before the window
    // closed.
    upper.SetCloseEventHandler([gone = Ref<Node>()] { gone->SetActive(true); });
    std::vector<Log::Level> levels;
    const Log::Listener listener([&](Log::Level level, const std::string&) { levels.push_back(level); });

    PressBack();
    EXPECT_FALSE(upper.IsVisible());
    EXPECT_THAT(levels, ElementsAre(Log::Level::Info));
    // The failed handler must not leave the upper window on the modal stack, or this press would
    // never reach the lower one.
    PressBack();
    EXPECT_FALSE(lower.IsVisible());
}

TEST_F(ShellTest, ARestartEmptiesTheModalStack) {
    OpenModalWindow();
    // The window is destroyed without being closed, so nothing but its destruction can take it off
    // the stack.
    m_hScene.Root().DestroyChildren();
    RunFrames(1);
    EXPECT_FALSE(CWindow::ExistMessageBlock());
}

TEST_F(ShellTest, EveryFailedRequestIsRetriedEvenAfterAnotherMessageTookTheBox) {
    StubHttpServer server;
    Settings::Instance().m_strServerPath = server.Url();
    server.Answer("", 503);
    int replies = 0;
    // Both requests fail with 503 and share the one retry box.
    for (int i = 0; i < 2; ++i) Send(&Server::Config, CConfigInfo(), [&] { ++replies; });
    FinishHttpRequests();

    // Another message takes over the box and is answered. A frame later the retry question has to
    // be back, or both requests would be lost.
    Ask(Type::OK).OnOK();
    RunFrames(1);
    ASSERT_TRUE(Root().m_MessageBox.IsVisible());

    server.Answer(ReplyDigest::Sign(R"({"RESULT":"SUCCESS","DATA":{}})", Settings::Instance().m_strReplySalt));
    // A single OK posts both requests again, so two replies arrive.
    Root().m_MessageBox->OnOK();
    FinishHttpRequests();
    EXPECT_EQ(replies, 2);
    EXPECT_FALSE(Root().m_MessageBox.IsVisible());
}

TEST_F(ShellTest, TheRetryCountdownGrowsUntilThePlayerAnswersIt) {
    StubHttpServer server;
    Settings::Instance().m_strServerPath = server.Url();
    server.Answer("", 503);
    Send(&Server::Config, CConfigInfo());
    FinishHttpRequests();
    EXPECT_EQ(InternetData::RETRY_TIMER_SECOND, 5);

    // The re-post waits up to half the countdown again.
    RunSeconds(5.2f + 2.5f);
    FinishHttpRequests();
    EXPECT_EQ(InternetData::RETRY_TIMER_SECOND, 10);
    // An answer by hand starts the countdown afresh: this retry fails too, yet the next wait is 5
    // and not a longer one.
    Root().m_MessageBox->OnOK();
    FinishHttpRequests();
    EXPECT_EQ(InternetData::RETRY_TIMER_SECOND, 5);

    server.Answer(ReplyDigest::Sign(R"({"RESULT":"SUCCESS","DATA":{}})", Settings::Instance().m_strReplySalt));
    RunSeconds(5.2f + 2.5f);
    FinishHttpRequests();
    EXPECT_EQ(InternetData::RETRY_TIMER_SECOND, 0);
    EXPECT_FALSE(Root().m_MessageBox.IsVisible());
    const std::vector<StubHttpServer::Received> posts = server.Requests();
    // The first post, the retry by countdown, the one by OK and the last by countdown, which
    // succeeds. All four carry the same body.
    ASSERT_EQ(posts.size(), 4u);
    for (const auto& post : posts) EXPECT_EQ(post.m_strBody, posts.front().m_strBody);
}

TEST_F(ShellTest, AnUnknownFrameRateRunsAtSixtyWithVSyncAndIsStoredSo) {
    const struct {
        const char* stored;
        int rate;
        bool vsync;
        bool rewritten;
    } cases[] = {{"20", 20, false, false},
                 {"40", 40, false, false},
                 {"60", 60, true, false},
                 {"30", 60, true, true},
                 {"", 60, true, true}};
    for (const auto& [stored, rate, vsync, rewritten] : cases) {
        // "40" goes to storage and the tested value just to memory, so the reload below tells
        // whether the call saved anything: "60" if it did, "40" if not.
        Session().LOCAL_SETTING->TARGET_FRAME = "40";
        Session().SaveLocalSetting();
        Session().LOCAL_SETTING->TARGET_FRAME = stored;

        EXPECT_EQ(Root().SetDefaultTargetFrameRate(), rate) << stored;
        EXPECT_EQ(Time::TargetFrameRate(), rate) << stored;
        EXPECT_EQ(Time::VSync(), vsync) << stored;
        // Cleared first, so that what is checked comes from storage and not from the object in
        // memory.
        Session().LOCAL_SETTING = nullptr;
        Session().LoadLocalSetting();
        EXPECT_EQ(Session().LOCAL_SETTING->TARGET_FRAME, rewritten ? "60" : "40") << stored;
    }
}

TEST_F(ShellTest, TheHammerReportsFromItsThirdStrikeOn) {
    int reports = 0;
    Root().ShowEnchantLoading(true, [&] { ++reports; });
    RunSeconds(1.2f);
    EXPECT_EQ(reports, 0);
    RunSeconds(0.7f);
    // By 1.9 seconds strikes three and four have each reported; the first two stay silent.
    EXPECT_EQ(reports, 2);
}

TEST_F(ShellTest, AnAreaWithoutMusicLeavesTheMusicAsItIs) {
    // Collects the errors from here on, so it has to exist before the call that causes one.
    const ExpectedErrors errors;
    AudioPlayer::Instance().MainBackground();
    AudioPlayer::Instance().DungeonMusic(99);
    EXPECT_TRUE(errors.Contain("UIBaseSound is Null!!"));
    EXPECT_EQ(AudioPlayer::Instance().m_Music.LoopingClip(), AudioPlayer::m_MainBackground);
}

TEST_F(ShellTest, AMissingSoundIsReportedEvenWithTheEffectsMuted) {
    AudioPlayer& player = AudioPlayer::Instance();
    player.SetSoundEffect_Mute(true);
    const ExpectedErrors errors;
    player.PlayEffect("Sounds/UI/NoSuchSound");
    player.CLICK();
    // Exactly one line: the click sound exists and adds none, muted or not.
    EXPECT_THAT(errors.Lines(), ElementsAre("UIBaseSound is Null!! Sounds/UI/NoSuchSound"));
    // The player is shared, so the mute would carry over into later tests.
    player.SetSoundEffect_Mute(false);
}

}  // namespace
