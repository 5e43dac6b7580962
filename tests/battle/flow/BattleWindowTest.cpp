/*
 * Checks what the battle window draws: the turn label, the statues beside an arena and the end
 * chest. A test sets the screen size or damage ratio if it needs one, drives the battle through
 * the fixture's helpers, then reads nodes back by id or from the end point. The ratio and screen
 * size are static, so they outlive a test unless the fixture resets them.
 */
#include "battle/flow/window/EndPoint.h"
#include "battle/units/damage/DamageProcessor.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Label.h"
#include "shell/GetString.h"
#include "tests/battle/flow/BattleFlowTest.h"

namespace {

struct BattleWindowTest : BattleFlowTest {
    void TearDown() override {
        DamageProcessor::DAMAGE_RATIO = 1;
        Screen::SetDeviceSize(0, 0);
        BattleFlowTest::TearDown();
    }

    /// A widget of the battle window, by its id.
    static const Node& Find(std::string_view id) {
        // A missing id throws, so the returned reference is bound to a real node.
        if (const Node* found = FindNamed(Battle().GetNode(), id)) return *found;
        throw std::runtime_error("no " + std::string(id));
    }
};

TEST_F(BattleWindowTest, TheTurnLabelShowsTheMultiplierEvenBetweenWaves) {
    struct Case {
        int count;
        float ratio;
        std::string text;
        Color color;
    };
    const Color white = Color::White;
    const Color green = Color::FromRgb(0x74E843);
    const Color red = Color::FromRgb(0xFF6A5A);
    const std::string turn3 = GetString("LABEL_TURN_COUNT", 3);
    const std::string turn1 = GetString("LABEL_TURN_COUNT", 1);
    const std::string x2 = " (" + GetString("LABEL_TURN_DAMAGE", 2) + ")";
    const std::string x4 = " (" + GetString("LABEL_TURN_DAMAGE", 4) + ")";
    // A ratio shows from 2 up and without its fraction: 2.5 reads as x2, while 1.9 adds nothing. A
    // count of 0 drops the turn text, and -4 reads as turn 1 in red.
    for (const Case& test : {Case{0, 1, "", white}, Case{0, 2.5f, x2, green}, Case{3, 1.9f, turn3, white},
                             Case{3, 2, turn3 + x2, green}, Case{-4, 4, turn1 + x4, red}}) {
        SCOPED_TRACE(testing::Message() << test.count << " at " << test.ratio);
        DamageProcessor::DAMAGE_RATIO = test.ratio;
        Battle().SetTurnCount(test.count);
        const Label& label = *Find("m_TurnCount").GetComponent<Label>();
        EXPECT_EQ(label.GetText(), test.text);
        EXPECT_EQ(label.GetColor(), test.color);
        EXPECT_EQ(Find("m_TurnArea").IsActiveSelf(), !test.text.empty());
    }
}

TEST_F(BattleWindowTest, TheMainLeagueRaisesItsStatuesAndDrawsThemTogether) {
    const auto statues = [this](eGameType type) {
        Start(type);
        // They stand up once both teams are there.
        RunUntil([] { return Find("m_StatusLeftObj").IsActiveSelf(); });
        return std::pair{Find("m_StatusLeftObj").Position(), Find("m_StatusRightObj").Position()};
    };
    const auto [left, right] = statues(eGameType::LeaderPVP);
    EXPECT_EQ(statues(eGameType::MainPVP), std::pair(left + Vec2(15, 30), right + Vec2(-22, 30)));
    // Going back to the first league must give the first positions again, so the shift may not add
    // up over battles.
    EXPECT_EQ(statues(eGameType::LeaderPVP), std::pair(left, right));
}

TEST_F(BattleWindowTest, TheChestStandsAsHighInAnArenaAsOnAStageAndLowerOnATallScreen) {
    for (const auto [type, height, y] : {std::tuple{eGameType::Dungeon, 854, 130.0f},
                                         {eGameType::Dungeon, 1056, 105.0f},
                                         {eGameType::MainPVP, 1056, 105.0f}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " at " << height);
        Screen::SetDeviceSize(480, height);
        Start(type);
        FellEveryWave();
        const Node& chest = Battle().GetEndPoint()->GetNode();
        // The height is measured in the field's own space, since the chest hangs under another
        // node.
        EXPECT_FLOAT_EQ(Battle().m_Field->ToLocal(chest.WorldPosition()).y, y);
        Battle().CloseDungeon();
    }
}

}  // namespace
