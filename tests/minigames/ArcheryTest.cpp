/*
 * Drives the archery game by its scores alone: the fixture opens it against a stubbed server and
 * closes the help window, then the tests call AddPoint and read the labels, the icons in flight
 * and the help window. Since no arrow is really shot, the count stays at its initial 20 unless a
 * bullseye adds to it.
 */
#include <gmock/gmock.h>

#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "minigames/archery/ArrowGameHelpWindow.h"
#include "minigames/archery/ArrowGameMain.h"
#include "shell/widgets/MovingSprite.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct ArcheryTest : StubbedSession<GameTest> {
    ArcheryTest() {
        // The answer has to be in place before the game is shown, because Settle completes the
        // requests that follow.
        AnswerSuccess(R"({"ARROW_GAME_DATA": {"ag_open": "1", "ag_point": "0"}, "ARROW_MY_RANK": "10"})");
        m_hGame = Layouts::Instantiate("Scene/ArrowMainGame", m_hScene.Root())->GetComponent<ArrowGameMain>();
        m_hGame->ShowArrowGameMain();
        Settle();
        Help().OnCloseWindow();
    }

    // The first frames let requests go out, and the last ones let the game act on their replies.
    void Settle() {
        RunFrames(2);
        FinishHttpRequests();
        RunFrames(2);
    }

    ArrowGameHelpWindow& Help() const { return *m_hGame->GetNode().GetComponentInChildren<ArrowGameHelpWindow>(); }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& label : m_hGame->GetNode().GetComponentsInChildren<Label>()) {
            // Labels of hidden nodes are left out, so a text that is found here is really on show.
            if (label->IsActiveInScene()) texts.push_back(label->GetText());
        }
        return texts;
    }

    /// Each icon in flight, with the scale of its picture.
    std::vector<std::pair<std::string, float>> Flights() const {
        std::vector<std::pair<std::string, float>> flights;
        for (const auto& flight : m_hScene.Root().GetComponentsInChildren<MovingSprite>()) {
            for (const auto& body : flight->GetNode().GetComponentsInChildren<Sprite>()) {
                if (body->IsActiveInScene()) flights.emplace_back(body->SpriteName(), body->GetNode().Scale().x);
            }
        }
        return flights;
    }

    Ref<ArrowGameMain> m_hGame;
};

// The arrow that a bullseye wins back is counted only when its icon lands on the count.
TEST_F(ArcheryTest, ABullseyeFliesItsArrowBackToTheCount) {
    m_hGame->AddPoint(10);
    RunFrames(1);
    EXPECT_THAT(Flights(), ElementsAre(std::pair<std::string, float>("Icon_ZarnivalArrow", 0.7f)));
    // The 20 arrows and the one won back make 21, which must not show while the icon is still in
    // flight.
    EXPECT_THAT(Texts(), Not(Contains("21")));

    RunSeconds(2);
    EXPECT_THAT(Flights(), ElementsAre());
    EXPECT_THAT(Texts(), Contains("21"));
}

// Misses spend no arrow here, so only the cap can end the game.
TEST_F(ArcheryTest, TheHundredthShotEndsTheGameWithArrowsLeft) {
    ASSERT_FALSE(Help().IsVisible());
    // This stops after 99 scores, so the hundredth round is showing and the next AddPoint is the
    // one that ends the game.
    for (int shot = 1; shot < 100; ++shot) m_hGame->AddPoint(0);
    RunSeconds(1);
    Settle();
    EXPECT_FALSE(Help().IsVisible());
    EXPECT_THAT(Texts(), Contains("Round 100"));

    m_hGame->AddPoint(0);
    RunSeconds(1);
    Settle();
    EXPECT_TRUE(Help().IsVisible());
    // The round stays at 100 instead of moving on to 101.
    EXPECT_THAT(Texts(), Contains("Round 100"));
    EXPECT_THAT(Texts(), Contains("20"));
}

}  // namespace
