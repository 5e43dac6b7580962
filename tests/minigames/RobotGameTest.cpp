/*
 * Plays the robot board through its windows with injected touches, against a stubbed server. The
 * fixture opens the game and starts a round; the test then lays out a board one swipe from winning
 * and follows the result into the saved form, the session and the start window.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/widgets/Label.h"
#include "minigames/robots/RobotGameStartWindow.h"
#include "minigames/robots/RobotGameWindow.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::Contains;

struct RobotGameTest : StubbedSession<GameTest> {
    RobotGameTest() {
        Root().OnRobot2048();
        Root().m_hRobotGameStartWindow->OnStartGame();
        RunFrames(2);
    }

    static RobotGameWindow& Game() { return *Root().m_hRobotGameWindow; }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& label : Game().GetNode().GetComponentsInChildren<Label>()) {
            if (label->IsActiveInScene()) texts.push_back(label->GetText());
        }
        return texts;
    }

    // Press, drag and release each get a frame of their own, so that the game sees them as
    // separate steps. The second at the end lets the move play out.
    void SwipeLeft() {
        Input::Inject::Press({0, 0});
        RunFrames(1);
        Input::Inject::Move({-60, 0});
        RunFrames(1);
        Input::Inject::Release({-60, 0});
        RunSeconds(1);
    }
};

// Until the player's settings arrive there is no result of today, and the first finished board makes one.
TEST_F(RobotGameTest, WithoutPlayerSettingsTheFirstFinishedBoardIsSaved) {
    ASSERT_FALSE(Session().PLAYER_SETTING_INFO);
    EXPECT_TRUE(Game().IsVisible());
    // The move limit for a player without a best result.
    EXPECT_THAT(Texts(), Contains("150"));

    // A new board replaces the one in play, so the outcome does not hang on random robots. The two
    // set next merge into one of kWinningLevel.
    Game().m_Board = RobotBoard();
    Game().m_Board.At(0, 0).m_nValue = Game().m_Board.At(1, 0).m_nValue = RobotBoard::kWinningLevel - 1;
    // Set before the swipe, because the winning move itself leads to the save request.
    AnswerSuccess(R"({"ROBOT_DATA": {"ps_robotgamecnt": "1", "ps_robotgamedate": "1799982000"}})");
    SwipeLeft();
    FinishHttpRequests();
    RunSeconds(1);

    EXPECT_EQ(LastForm()["m_strMode"], "SAVE");
    ASSERT_TRUE(Session().PLAYER_SETTING_INFO);
    EXPECT_EQ(Session().PLAYER_SETTING_INFO->ps_robotgamecnt, "1");
    EXPECT_TRUE(Root().m_hRobotGameStartWindow->IsVisible());
}

}  // namespace
