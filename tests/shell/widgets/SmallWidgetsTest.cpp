/*
 * Checks the small widgets one by one: the counting player value, the progress bar, the switch,
 * the tooltips and the flying rewards. Each test builds its widget from XML, changes the session
 * data or touches the screen, then runs time forward and reads the widget at chosen moments.
 * Checks in the middle of an animation use bounds or a tolerance, while those after it has ended
 * are exact.
 */
#include "engine/draw/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/widgets/MovingSprite.h"
#include "shell/widgets/SimpleProgressBar.h"
#include "shell/widgets/SimpleToggleButton.h"
#include "shell/widgets/TooltipLauncher.h"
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
    // This colour marks a falling value; a rising one is checked against another colour further
    // down.
    EXPECT_EQ(label.GetColor(), Color::FromBytes(255, 120, 177));
    EXPECT_GT(std::stoi(label.GetText()), 1000);

    RunSeconds(4);
    EXPECT_EQ(label.GetText(), "1000");
    EXPECT_EQ(label.GetColor(), Color::White);
    EXPECT_EQ(label.GetNode().Scale(), Vec2(1, 1));
}

TEST_F(WidgetTest, APlayerValueShownAgainTakesItsFirstChangeAtOnce) {
    Session().PLAYER_INFO->SetCOIN(1200);
    Label& label = Build<Label>(R"(<player-value value="COIN"/>)");
    Session().PLAYER_INFO->SetCOIN(1000);
    RunSeconds(0.3f);
    ASSERT_NE(label.GetText(), "1000");

    // Hidden in the middle of counting, and shown again with the same coins
    label.GetNode().SetActive(false);
    // Showing the label again takes over the current number at once and drops the count that was
    // cut off.
    label.GetNode().SetActive(true);
    EXPECT_EQ(label.GetText(), "1000");
    RunSeconds(0.4f);

    // The first change after a showing appears without counting or colour. Only the next one, to
    // 600, is animated again.
    Session().PLAYER_INFO->SetCOIN(800);
    RunSeconds(0.3f);
    EXPECT_EQ(label.GetText(), "800");
    EXPECT_EQ(label.GetColor(), Color::White);

    Session().PLAYER_INFO->SetCOIN(600);
    RunSeconds(0.3f);
    EXPECT_EQ(label.GetColor(), Color::FromBytes(255, 120, 177));
}

TEST_F(WidgetTest, APlayerValueSwellsFromItsOwnSizeAndASwellCutShortCountsOnlyAtTheEnd) {
    Session().PLAYER_INFO->SetCOIN(0);
    Label& label = Build<Label>(R"(<player-value value="COIN"/>)");
    // Left larger by whatever else had sized it.
    label.GetNode().SetScale({3, 3});
    Session().PLAYER_INFO->SetCOIN(10000);
    RunSeconds(0.3f);
    // Starting from the scale of 3 would put the label well above 1.6 here, so the swell must
    // start from the label's own size of 1.
    EXPECT_LT(label.GetNode().Scale().x, 1.6f);
    RunSeconds(3);

    // At 240 frames a second the swell uses up its steps before it is full.
    const auto run = [this](float seconds) {
        constexpr float kShortFrame = 1.0f / 240;
        for (int frame = 0; frame < ToInt32(seconds / kShortFrame); ++frame) {
            // The wall clock and the scene are moved on by the same step, so that code reading
            // either one sees the same time pass.
            WallClock::Advance(kShortFrame);
            m_hScene.Tick(kShortFrame);
        }
    };
    Session().PLAYER_INFO->SetCOIN(20000);
    run(1.5f);
    // After 1.5 seconds the label is still coloured and short of its number; the next two seconds
    // must bring number and size to their end, though the swell was cut short.
    EXPECT_EQ(label.GetColor(), Color::FromBytes(103, 240, 255));
    EXPECT_LT(std::stoi(label.GetText()), 20000);
    run(2);
    EXPECT_EQ(label.GetText(), "20000");
    EXPECT_EQ(label.GetNode().Scale(), Vec2(1, 1));
}

TEST_F(WidgetTest, ABarSnapsToItsFirstValueAndSlidesToTheNext) {
    auto& bar = Build<SimpleProgressBar>("<progress-bar/>");
    bar.SetValue(25);
    EXPECT_EQ(bar.m_FrontBar->FillAmount(), 0.25f);

    bar.SetValue(75);
    RunSeconds(0.6f);
    // Halfway between 0.25 and 0.75; the tolerance allows for the exact course of the slide.
    EXPECT_NEAR(bar.m_FrontBar->FillAmount(), 0.5f, 0.1f);
    RunSeconds(5);
    EXPECT_EQ(bar.m_FrontBar->FillAmount(), 0.75f);
}

TEST_F(WidgetTest, ASwitchWithAThirdStateGoesRound) {
    auto& toggle = Build<SimpleToggleButton>(R"(<switch third-text="BUTTON_OK"/>)");
    std::vector<std::pair<bool, bool>> states;
    // The callback reads m_bThreeState itself, so the widget has to update that flag before it
    // calls. Setting the state here must not call back, or the list would hold four entries.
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
    // The intersection equals the text's own bounds only if no part of it lies outside the screen,
    // although the icon sits in the corner.
    EXPECT_EQ(text->WorldBounds().Intersection(Screen::Bounds()), text->WorldBounds());

    // The finger is still down, so it is the launcher going inactive that closes the tooltip and
    // not a lift.
    icon.SetActive(false);
    EXPECT_FALSE(text->IsActiveInScene());
    Lift();

    icon.SetActive(true);
    {
        // No consumable has this code, and so no picture has this name.
        const ExpectedErrors errors;
        // The tooltip follows the sprite's name, so a name that leads to no item leaves the press
        // below without one.
        icon.SetSprite("Items_1");
    }
    Press(icon.GetNode().WorldPosition());
    EXPECT_FALSE(text->IsActiveInScene());
}

TEST_F(WidgetTest, ATooltipHangsAboveTheFingerUnlessItWouldLeaveTheTop) {
    TooltipLauncher& launcher = Build<TooltipLauncher>(R"(<node size="screen" tooltip="LABEL_MONEY_DESC2"/>)");
    const auto boundsAfterPress = [&](Vec2 finger) {
        Press(finger);
        const auto& views = Root().m_Tooltip.Root().Children();
        // The kinds of tooltip are separate views under one root, and the one on show is the
        // active one. The press must have opened a view, since the result is dereferenced at once.
        const Node& view = **std::ranges::find_if(views, [](const auto& node) { return node->IsActiveSelf(); });
        const Rect bounds = view.GetComponent<Sprite>()->WorldBounds();
        Lift();
        return bounds;
    };
    // This press only gets the label laid out, so that its size can be measured. The expected
    // numbers are derived from that size and so do not depend on the font.
    boundsAfterPress({});
    const Vec2 label = Layouts::SizeOf(Root().m_Tooltip.Root().GetComponentInChildren<Label>()->GetNode());
    const int width = ToInt32(label.x);
    const int height = ToInt32(label.y);
    // The tooltip's point is 10 above the finger; the view's top stands as high above it as the point may go below
    // the top of the screen.
    const float textTop = (height + 160) / 2;
    // The view is the text's width plus 50 and half the screen is 240 wide. For a text 200 wide
    // the centre may go to 240 - 125 = 115, where the view touches the edge.
    const float textReach = 240 - (width + 50) / 2;
    struct Case {
        eItemCategory category;
        Vec2 finger;
        Vec2 point;
        float top;
    };
    // For the fixed views the top is 147 above the point, which may go up to 280, as 280 + 147 =
    // 427. A finger at 270 gives just 280 and fits; at 271 the point would be 281, so the view
    // drops by 180 to 101. Sideways the centre stops at 185 for a consumable and at 125 for the
    // wider reward box.
    const Case cases[] = {
        {eItemCategory::None, {0, 0}, {0, 10}, textTop},
        {eItemCategory::None, {230, -100}, {textReach, -90}, textTop},
        {eItemCategory::None, {-230, 410}, {-textReach, 420.0f - (height + 110)}, textTop},
        {eItemCategory::CONSUMABLE, {0, 270}, {0, 280}, 147},
        {eItemCategory::CONSUMABLE, {230, 271}, {185, 101}, 147},
        {eItemCategory::CONSUMABLE, {-230, -400}, {-185, -390}, 147},
        {eItemCategory::REWARDBOX, {235, 290}, {125, 120}, 147},
        {eItemCategory::REWARDBOX, {-235, -300}, {-125, -290}, 147},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.finger.x);
        SCOPED_TRACE(test.finger.y);
        launcher.m_ItemCategory = test.category;
        // A stage's boxes are numbered from 1; the other kinds take a consumable's code.
        launcher.m_nSID = test.category == eItemCategory::REWARDBOX ? 1 : 10951;
        launcher.m_nCustom1 = launcher.m_nCustom2 = 1;
        const Rect bounds = boundsAfterPress(test.finger);
        EXPECT_NEAR(bounds.Center().x, test.point.x, 0.01f);
        EXPECT_NEAR(bounds.max.y, test.point.y + test.top, 0.01f);
        EXPECT_EQ(bounds.Intersection(Screen::Bounds()), bounds);
    }
}

TEST_F(WidgetTest, AFlyingRewardReportsOnceAndLeavesNothingBehind) {
    Node& target = m_hScene.Root().AddChild();
    target.SetPosition({200, 400});
    int arrivals = 0;
    MovingSprite::Fly(m_hScene.Root(), target, "Icon_Gold", [&] { ++arrivals; });
    MovingSprite::FlyMany(m_hScene.Root(), target, "Icon_Gold", [&] { ++arrivals; });
    RunSeconds(3);
    // FlyMany reports once for the whole group, so the two calls give two arrivals however many
    // sprites flew.
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(Root().m_CommonViewTransform->Children().empty());
}

}  // namespace
