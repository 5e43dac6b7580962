/*
 * Plays story rows made on the spot and checks when the story moves on, waits or passes a row
 * over. Play fills the table with a single row and lets CheckStory start it; RunSeconds then lets
 * time pass, and OnAct stands for the player's tap. The end of a row shows as a story code of 0,
 * as a new pl_story, or as a tutorial step that is over. One test goes through real touch input
 * instead, because its step waits for a button and then for the server.
 */
#include "data/tables/rows/StoryCode.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "engine/widgets/Sprite.h"
#include "protocol/Send.h"
#include "protocol/requests/AccountRequests.h"
#include "shell/lobby/MainLobby.h"
#include "startup/story/StoryController.h"
#include "startup/story/TutorialButton.h"
#include "tests/startup/StartUpTest.h"
#include "tests/support/engine/ExpectedErrors.h"

namespace {

class StoryControllerTest : public StartUpTest {
protected:
    static StoryController& Story() { return *Root().m_StoryController; }

    /// Plays a group of one row.
    static void Play(int group, int act, int value, const std::string& message = "", bool waitsForReply = false) {
        const auto row = MakeShared<StoryCode>();
        row->so_check_packet = waitsForReply ? "Y" : "N";
        // The row's group and the player's place in the story get the same number, so that the row
        // is the one due.
        row->so_group = Session().PLAYER_INFO->pl_story = ToText(group);
        row->so_act_type = ToText(act);
        row->so_act_value = ToText(value);
        row->so_actor = message.empty() ? "0" : "21";
        row->so_message.en = message;
        row->so_background = row->so_position = "0";
        // Rows of an earlier Play are removed, so the group ends with this row.
        Session().m_hStoryCodeTable.clear();
        Session().m_hStoryCodeTable.push_back(row);
        Story().CheckStory();
    }
};

TEST_F(StoryControllerTest, ATapFinishesTheTypingAndTheNextMustWait) {
    Play(1, 1, 0, "A line that is [B92F45]long enough[-] to be still on its way.");
    RunSeconds(0.1f);
    // This tap comes after 0.1 seconds, while the line is still being typed, and only completes
    // it. The next, 0.2 seconds later, is too soon to count; the third, after another 0.5, ends
    // the row.
    Story().OnAct();
    RunSeconds(0.2f);
    Story().OnAct();
    EXPECT_EQ(Story().GetStoryCode(), 1);
    RunSeconds(0.5f);
    Story().OnAct();
    EXPECT_EQ(Story().GetStoryCode(), 0);
}

// The portrait stays where it was put while a number rises through its place, and makes way for a text that comes to
// stay there, however late in the row.
TEST_F(StoryControllerTest, ThePortraitMakesWayOnlyForWhatStays) {
    Play(1, 1, 0, "Tap the doors to open them.");
    RunSeconds(0.5f);
    const auto portrait = [] {
        for (const Ref<Sprite>& sprite : Story().GetNode().GetComponentsInChildren<Sprite>()) {
            if (sprite->GetNode().Name() == "m_CharacterSprite_Right" && sprite->GetNode().IsActiveInScene()) {
                return sprite->WorldBounds();
            }
        }
        // An empty rectangle means that no portrait is showing, which the check on `first` rules
        // out before the positions are compared.
        return Rect();
    };
    const Rect first = portrait();
    ASSERT_FALSE(first.IsEmpty());

    auto& number = Root().STORY_VIEW->AddChild("Damage").AddComponent<Label>();
    number.SetText("1284");
    // Runs from -60 to 57 in steps of 3, which makes 40 looks of 0.05 seconds: two seconds in all,
    // through the portrait's centre at 0.
    for (float rise = -60; rise < 60; rise += 3) {
        number.GetNode().SetWorldPosition(first.Center() + Vec2(0, rise));
        RunSeconds(0.05f);
        ASSERT_EQ(portrait(), first) << "it made way for a number passing by at " << rise;
    }
    number.SetText("");
    // After this the row has run for 8.5 seconds (0.5, then 2, then 6), so the window below comes
    // late in it.
    RunSeconds(6);
    ASSERT_EQ(portrait(), first);
    auto& window = Root().STORY_VIEW->AddChild("Window").AddComponent<Label>();
    window.SetText("Workshop");
    window.GetNode().SetWorldPosition(first.Center());
    RunSeconds(0.5f);
    EXPECT_NE(portrait(), first) << "it stayed over a window";
}

TEST_F(StoryControllerTest, AReviewerSkipsEverythingAfterTheSecondGroup) {
    // Without review, group 2 leads to 3 as usual. With it, group 1 still leads to 2, but group 2
    // jumps to 13.
    for (const auto& [review, group, next] : {std::tuple{"0", 2, "3"}, {"1", 1, "2"}, {"1", 2, "13"}}) {
        Session().CONFIG_DATA->REVIEW_MODE = review;
        Play(group, 1, 0);
        Story().OnAct();
        EXPECT_EQ(Session().PLAYER_INFO->pl_story, next);
    }
}

TEST_F(StoryControllerTest, ARowThatCannotBePlayedIsPassedOver) {
    const struct {
        int act, value;
        const char* error;
    } cases[] = {{2, 999, "Action Overflow!"},
                 {2, 1, "Action is null!"},
                 {2, -1, "Action is null!"},
                 {3, 999, "no routine"},
                 {3, 2, nullptr},
                 {3, 4, nullptr},
                 {3, 5, nullptr}};
    for (const auto& [act, value, error] : cases) {
        // Collected anew for each case, so that an error from one row cannot pass for the next
        // one's.
        const ExpectedErrors errors;
        Play(1, act, value);
        RunSeconds(7);
        EXPECT_FALSE(Root().IsTutorialStep()) << act << " " << value;
        // A case without an expected error must log none at all; the others must log the one
        // named.
        EXPECT_TRUE(error ? errors.Contain(error) : errors.Lines().empty()) << act << " " << value;
    }
}

TEST_F(StoryControllerTest, ARefusedGiftIsShownAndPassedOver) {
    // Set before Play, so that the refusal is ready when the row asks for its gift.
    AnswerFailure("IDS_ERROR_TUTORIAL_REWARD_TAKEN");
    Play(3, 6, 1);
    FinishHttpRequests();
    EXPECT_TRUE(BoxShows("No."));
    EXPECT_FALSE(Root().IsTutorialStep());
}

// The press sent a request whose reply came back unreadable, and so did the report of it: nothing else is on its way.
TEST_F(StoryControllerTest, AStepThatWaitsForAReplyGoesOnWhenTheReplyCannotBeRead) {
    Session().m_bFirstLobby = false;
    // The button opens the stage map, which reads how far the stages go.
    Session().CONFIG_DATA->MAX_DUNGEON = "1";
    // Emptied before the return to the lobby, so that no row starts before the one Play puts in.
    Session().m_hStoryCodeTable.clear();
    MainLobby::Return();
    Play(1, 2, 1, "", true);
    RunSeconds(0.2f);
    const Ref<TouchArea> play = Story().GetNode().GetComponentInChildren<TutorialButton>()->Find();
    ASSERT_TRUE(play);
    const Vec2 point = play->ScreenBounds()->Center();
    Input::Inject::Press(point);
    // The press gets a frame of its own; without it, press and release would fall into the same
    // frame.
    RunFrames(1);
    Input::Inject::Release(point);
    RunFrames(1);
    // The press alone does not finish the step: it is still waiting for a reply.
    ASSERT_TRUE(Story().IsUnderStory(2));

    const ExpectedErrors errors;
    // This goes to the server directly, without the signature that AnswerSuccess adds, so the
    // reply cannot be verified.
    m_Server.Answer("<html>Bad Gateway</html>");
    Send(&Server::CheckCode, CCheckCodeInfo());
    FinishHttpRequests();
    EXPECT_TRUE(BoxShows("could not be verified"));
    EXPECT_FALSE(Story().IsUnderStory(2));
}

}  // namespace
