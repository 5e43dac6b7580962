/*
 * Checks the easing curves by sampling them, then plays tweens on nodes and reads position,
 * rotation and alpha after a set time. Tweens here last one second unless told otherwise.
 */
#include "engine/ui/Tweens.h"
#include "engine/widgets/Panel.h"
#include "tests/engine/layout/LayoutTest.h"

using TweenTest = LayoutTest;

TEST(EaseTest, EveryEasingRunsFromStartToEndWithoutAJump) {
    for (const Ease ease :
         {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::BounceIn, Ease::BounceOut, Ease::Back}) {
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-5);
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-5);
        // Neighbouring samples are 0.005 apart, so a linear curve moves by 0.005 and the limit of
        // 0.03 leaves room for steeper curves but not for a jump.
        for (int i = 0; i < 200; ++i) EXPECT_NEAR(Eased(ease, i / 200.0f), Eased(ease, (i + 1) / 200.0f), 0.03);
    }
}

TEST_F(TweenTest, RepeatsAndDelays) {
    const std::pair<const char*, float> cases[] = {
        {R"(repeat="once")", 100}, {R"(repeat="loop")", 25}, {R"(repeat="ping-pong")", 75},
        {R"(delay="0.75")", 50},   {R"(play="false")", 0},   {R"(game-time="true")", 0},
    };
    // Game time stands still, so only tweens on real time move. After 1.25 seconds a loop is 0.25
    // into its second run, ping-pong is back at 0.75, and a delay of 0.75 leaves 0.5.
    Time::SetScale(0);
    for (const auto& [attribute, degrees] : cases) {
        const Ref<Node> node = Build(fmt::format(R"(<node><tween-rotation to="100" {}/></node>)", attribute));
        RunSeconds(1.25f);
        EXPECT_NEAR(node->Rotation(), degrees, 2) << attribute;
    }
}

TEST_F(TweenTest, ItsFinishCallbackMayPlayItAgain) {
    Node& node = m_hScene.Root().AddChild();
    TweenPosition& tween = TweenPosition::Begin(node, 0.5f, {10, 0});
    std::vector<float> ends;
    tween.SetOnFinish([&] {
        ends.push_back(node.Position().x);
        // Reverses once only; without the size check each end would start another run.
        if (ends.size() == 1) tween.PlayReverse();
    });
    RunSeconds(2);
    EXPECT_EQ(ends, (std::vector<float>{10, 0}));
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, PositionsFollowTheLayoutAndAReplayStartsWhenShown) {
    const Ref<Node> row = Build(R"(
        <row reflow="true">
          <node id="gone" size="20"/>
          <node id="it" size="20"><tween-position from="0 30" replay="true"/><tween-alpha from="0"/></node>
        </row>)");
    // Two nodes of 20 side by side put the second at x 10, and the tween's "0 30" is added to that
    // place.
    EXPECT_EQ(At("it").Position(), Vec2(10, 30));
    EXPECT_EQ(At<Panel>("it").Alpha(), 0);
    At("gone").SetActive(false);
    RunSeconds(1.1f);
    EXPECT_EQ(At("it").Position(), Vec2(0, 0));

    row->SetActive(false);
    row->SetActive(true);
    // The position tween has replay and starts over at 30, while the alpha tween has none and
    // stays at its end value.
    EXPECT_EQ(At("it").Position(), Vec2(0, 30));
    EXPECT_EQ(At<Panel>("it").Alpha(), 1);
}
