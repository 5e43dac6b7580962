#include "engine/draw/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/widgets/MovingSprite.h"
#include "shell/widgets/SimpleProgressBar.h"
#include "shell/widgets/SimpleToggleButton.h"
#include "shell/widgets/TooltipWindow.h"
#include "tests/shell/widgets/WidgetTest.h"
#include "tests/support/engine/ExpectedErrors.h"

namespace {

TEST_F(WidgetTest, APlayerValueCountsToItsNewNumberAndRestoresItsLook) {
    Session().PLAYER_INFO->SetCOIN(1200);
    Label& label = Build<Label>(R"(<player-value value="COIN"/>)");
    EXPECT_EQ(label.GetText(), "1200");

    Session().PLAYER_INFO->SetCOIN(1000);
    RunSeconds(0.4f);
    EXPECT_EQ(label.GetColor(), Color::FromBytes(255, 120, 177));
    EXPECT_GT(std::stoi(label.GetText()), 1000);

    RunSeconds(4);
    EXPECT_EQ(label.GetText(), "1000");
    EXPECT_EQ(label.GetColor(), Color::White);
    EXPECT_EQ(label.GetNode().Scale(), Vec2(1, 1));
}

TEST_F(WidgetTest, ABarSnapsToItsFirstValueAndSlidesToTheNext) {
    auto& bar = Build<SimpleProgressBar>("<progress-bar/>");
    bar.SetValue(25);
    EXPECT_EQ(bar.m_FrontBar->FillAmount(), 0.25f);

    bar.SetValue(75);
    RunSeconds(0.6f);
    EXPECT_NEAR(bar.m_FrontBar->FillAmount(), 0.5f, 0.1f);
    RunSeconds(5);
    EXPECT_EQ(bar.m_FrontBar->FillAmount(), 0.75f);
}

TEST_F(WidgetTest, ASwitchWithAThirdStateGoesRound) {
    auto& toggle = Build<SimpleToggleButton>(R"(<switch third-text="BUTTON_OK"/>)");
    std::vector<std::pair<bool, bool>> states;
    toggle.SetToggleState(false, [&](bool on) { states.emplace_back(on, toggle.m_bThreeState); });
    for (int i = 0; i < 3; ++i) toggle.OnToggle();
    EXPECT_EQ(states, (decltype(states){{true, false}, {true, true}, {false, false}}));
}

TEST_F(WidgetTest, ATooltipStaysOnTheScreenAndGoesWithItsLauncher) {
    Sprite& icon = Build<Sprite>(R"(<sprite name="Icon_Gold" tooltip="icon" anchor="top-right"/>)");
    Press(icon.GetNode().WorldPosition());
    const Ref<Label> text = Root().m_Tooltip.Root().GetComponentInChildren<Label>();
    ASSERT_TRUE(text->IsActiveInScene());
    EXPECT_TRUE(text->PlainText().starts_with("Gold x1000\n\n"));
    EXPECT_EQ(text->WorldBounds().Intersection(Screen::Bounds()), text->WorldBounds());

    icon.SetActive(false);
    EXPECT_FALSE(text->IsActiveInScene());
    Lift();

    icon.SetActive(true);
    {
        // No consumable has this code, and so no picture has this name.
        const ExpectedErrors errors;
        icon.SetSprite("Items_1");
    }
    Press(icon.GetNode().WorldPosition());
    EXPECT_FALSE(text->IsActiveInScene());
}

TEST_F(WidgetTest, AFlyingRewardReportsOnceAndLeavesNothingBehind) {
    Node& target = m_hScene.Root().AddChild();
    target.SetPosition({200, 400});
    int arrivals = 0;
    MovingSprite::Fly(m_hScene.Root(), target, "Icon_Gold", [&] { ++arrivals; });
    MovingSprite::FlyMany(m_hScene.Root(), target, "Icon_Gold", [&] { ++arrivals; });
    RunSeconds(3);
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(Root().m_CommonViewTransform->Children().empty());
}

}  // namespace
