#include <gmock/gmock.h>

#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "minigames/archery/ArrowGameHelpWindow.h"
#include "minigames/archery/ArrowGameMain.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::Contains;

struct ArcheryTest : StubbedSession<GameTest> {
    ArcheryTest() {
        AnswerSuccess(R"({"ARROW_GAME_DATA": {"ag_open": "1", "ag_point": "0"}, "ARROW_MY_RANK": "10"})");
        m_hGame = Layouts::Instantiate("Scene/ArrowMainGame", m_hScene.Root())->GetComponent<ArrowGameMain>();
        m_hGame->ShowArrowGameMain();
        Settle();
        Help().OnCloseWindow();
    }

    void Settle() {
        RunFrames(2);
        FinishHttpRequests();
        RunFrames(2);
    }

    ArrowGameHelpWindow& Help() const { return *m_hGame->GetNode().GetComponentInChildren<ArrowGameHelpWindow>(); }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& label : m_hGame->GetNode().GetComponentsInChildren<Label>()) {
            if (label->IsActiveInScene()) texts.push_back(label->GetText());
        }
        return texts;
    }

    Ref<ArrowGameMain> m_hGame;
};

// Misses spend no arrow here, so only the cap can end the game.
TEST_F(ArcheryTest, TheHundredthShotEndsTheGameWithArrowsLeft) {
    ASSERT_FALSE(Help().IsVisible());
    for (int shot = 1; shot < 100; ++shot) m_hGame->AddPoint(0);
    RunSeconds(1);
    Settle();
    EXPECT_FALSE(Help().IsVisible());
    EXPECT_THAT(Texts(), Contains("Round 100"));

    m_hGame->AddPoint(0);
    RunSeconds(1);
    Settle();
    EXPECT_TRUE(Help().IsVisible());
    EXPECT_THAT(Texts(), Contains("Round 100"));
    EXPECT_THAT(Texts(), Contains("20"));
}

}  // namespace
