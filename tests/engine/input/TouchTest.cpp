/*
 * Drives touch areas with injected touches and checks which handlers run and in what order. Inject
 * only queues the input; frames deliver it, and the handlers from AddArea() write into one log
 * that Play() returns and empties. Areas often overlap, since a touch goes to the one drawn in
 * front. Some of the last tests poll Input instead of listening to an area.
 */
#include <utility>

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "engine/widgets/Panel.h"
#include "tests/support/engine/ExpectedErrors.h"
#include "tests/support/engine/SceneTest.h"

namespace {

namespace Inject = Input::Inject;

class TouchTest : public SceneTest {
protected:
    /// An area 100 units square that writes down what happens to it.
    TouchArea& AddArea(const std::string& name, Vec2 position = {}) {
        auto& area = Add<TouchArea>();
        area.GetNode().SetPosition(position);
        area.SetSize({100, 100});
        // onLongPress gets no handler here, because having one changes what a long hold does.
        area.onPress.Add(Note(name + ".press"));
        area.onRelease.Add(Note(name + ".release"));
        area.onClick.Add(Note(name + ".click"));
        area.onDragStart.Add(Note(name + ".drag"));
        area.onDragOver.Add(Note(name + ".over"));
        area.onDragOut.Add(Note(name + ".out"));
        return area;
    }
    // The event is captured by copy, as the handler outlives the temporary string it is made from.
    Action Note(const std::string& event) {
        return [this, event] { m_strEvents += (m_strEvents.empty() ? "" : " ") + event; };
    }
    std::string Play() {
        while (Inject::IsPending()) RunFrames(1);
        return std::exchange(m_strEvents, {});
    }
    std::string Tap(Vec2 point, float seconds = 0) {
        Inject::Press(point);
        RunSeconds(seconds);
        Inject::Release(point);
        return Play();
    }

    std::string m_strEvents;
};

TEST_F(TouchTest, TheAreaInFrontTakesTheTap) {
    TouchArea& back = AddArea("back");
    TouchArea& front = AddArea("front", {50, 0});
    EXPECT_EQ(Tap({25, 0}), "front.press front.release front.click");
    EXPECT_EQ(TouchArea::At({-25, 0}), Ref<TouchArea>(back));
    EXPECT_FALSE(TouchArea::At({0, 51}));

    front.SetEnabled(false);
    EXPECT_EQ(TouchArea::At({25, 0}), Ref<TouchArea>(back));
    front.SetEnabled(true);
    // The layer beats the order in the tree, for hits as for drawing.
    back.GetNode().SetLayer(Layer::Front);
    EXPECT_EQ(TouchArea::At({25, 0}), Ref<TouchArea>(back));
}

TEST_F(TouchTest, HitsFollowTransformsCamerasAndPanels) {
    TouchArea& area = AddArea("a");
    area.GetNode().SetRotation(45);
    // Turned by 45 degrees, the corners reach 70.7 along the axes, so 65 is inside. (45, 45) is
    // 63.6 from the centre, in a direction where the side is only 50 away.
    EXPECT_TRUE(TouchArea::At({65, 0}));
    EXPECT_FALSE(TouchArea::At({45, 45}));
    area.GetNode().SetRotation(0);
    area.GetNode().SetScale(0);
    EXPECT_FALSE(TouchArea::At({}));
    area.GetNode().SetScale(-1);

    Add<Camera>().SetZoom(2);
    auto& panel = area.GetNode().AddComponent<Panel>();
    // The clip keeps the right half of the node, which the scale of -1 turns to the left: -50..0,
    // or -100..0 on screen at zoom 2. The point 10 is within the area but clipped away.
    panel.SetClipRegion({{0, -50}, {50, 50}});
    EXPECT_TRUE(TouchArea::At({-90, 0}));
    EXPECT_FALSE(TouchArea::At({10, 0}));
    EXPECT_EQ(area.ScreenBounds(), (Rect{{-100, -100}, {0, 100}}));
    panel.SetAlpha(0);
    EXPECT_FALSE(TouchArea::At({-90, 0}));
}

TEST_F(TouchTest, ADragReachesOtherAreasAndNeverClicks) {
    AddArea("a");
    AddArea("b", {110, 0});
    Inject::Press({});
    // One area ends at 50 and the other starts at 60, so 110 leaves the first for the second and 0
    // comes back. The release still goes to the area that was pressed.
    for (const float x : {5, 20, 110, 0}) {
        RunFrames(1);
        Inject::Move({x, 0});
    }
    Inject::Release({});
    EXPECT_EQ(Play(), "a.press a.drag a.out b.over b.out a.over a.release");
}

TEST_F(TouchTest, ALongPressReplacesTheClickOnlyWhereSomethingListens) {
    TouchArea& area = AddArea("a");
    // With game time stopped, the hold must still be measured, so it cannot depend on scaled time.
    Time::SetScale(0);
    EXPECT_EQ(Tap({}, 1), "a.press a.release a.click");
    area.onLongPress.Add(Note("long"));
    EXPECT_EQ(Tap({}, 0.2f), "a.press a.release a.click");
    EXPECT_EQ(Tap({}, 1), "a.press long a.release");

    // A finger that sets off to scroll, even if it then rests, never makes a long press.
    Inject::Press({});
    RunSeconds(0.2f);
    // 30 is still inside the area, so it is the drag, and not leaving the area, that rules out the
    // long press.
    Inject::Move({0, 30});
    RunSeconds(1);
    Inject::Release({0, 30});
    EXPECT_EQ(Play(), "a.press a.drag a.release");
}

TEST_F(TouchTest, AnAreaMayBeCoveredHiddenOrDestroyedByItsOwnPress) {
    // Set() drops the note that AddArea() put there, so no press is logged. The new area is in
    // front when the finger lifts, so the pressed one gets its release but no click.
    AddArea("covered").onPress.Set([this] { AddArea("cover"); });
    EXPECT_EQ(Tap({}), "covered.release");

    TouchArea& hidden = AddArea("hidden");
    hidden.onPress.Set([&] { hidden.SetActive(false); });
    EXPECT_EQ(Tap({}), "hidden.release");
    EXPECT_FALSE(hidden.IsPressed());

    TouchArea& destroyed = AddArea("destroyed");
    destroyed.onPress.Set([&] { destroyed.GetNode().Destroy(); });
    // The area "cover" still lies underneath and would log the touch if it fell through.
    EXPECT_EQ(Tap({}), "");
}

// A button that shrinks while it is held takes a tap near its edge, where it lay as the finger came down, as long as
// nothing but what it lies on has come over that place.
TEST_F(TouchTest, AButtonThatShrinksAsItIsPressedStillTakesATapNearItsEdge) {
    TouchArea& list = AddArea("list");
    list.SetSize({300, 300});
    auto& button = list.GetNode().AddChild("button").AddComponent<TouchArea>();
    button.SetSize({100, 100});
    button.onClick.Add(Note("button.click"));
    button.onPress.Set([&] { button.GetNode().SetScale(0.96f); });
    // The half side shrinks to 0.96 * 50 = 48, so 49 is outside the button by the time the finger
    // lifts.
    EXPECT_EQ(Tap({49, 0}), "button.click");

    // Back to full size, or 49 would miss the button from the start.
    button.GetNode().SetScale(1);
    button.onPress.Set([&] {
        button.GetNode().SetScale(0.96f);
        AddArea("cover", {49, 0});
    });
    EXPECT_EQ(Tap({49, 0}), "");

    // What it stands on may also be beside it rather than around it, as a backdrop drawn before the buttons.
    TouchArea& backdrop = AddArea("backdrop", {0, 200});
    backdrop.SetSize({300, 100});
    auto& standing = Add<TouchArea>();
    standing.GetNode().SetPosition({0, 200});
    standing.SetSize({100, 100});
    standing.onClick.Add(Note("standing.click"));
    standing.onPress.Set([&] { standing.GetNode().SetScale(0.96f); });
    EXPECT_EQ(Tap({49, 200}), "standing.click");
}

TEST_F(TouchTest, ClickHandlersMayThrowOrReplaceThemselves) {
    TouchArea& area = AddArea("a");
    // Replacing the handlers takes effect with the next click: the round under way still reaches
    // "old", even past the exception.
    area.onClick.Set([&] { area.onClick.Set(Note("new")); });
    area.onClick.Add([] { throw std::runtime_error("slip"); });
    area.onClick.Add(Note("old"));
    const ExpectedErrors errors;
    EXPECT_EQ(Tap({}), "a.press a.release old");
    EXPECT_EQ(Tap({}), "a.press a.release new");
    EXPECT_TRUE(errors.Contain("slip"));
}

TEST_F(TouchTest, PollingSeesATapThatFitsIntoOneFrame) {
    Inject::Press({1, 2});
    // Press and release take a frame each even when queued together, or polling would never see
    // the pointer held.
    Inject::Release({3, 4});
    RunFrames(1);
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 2));
    RunFrames(1);
    EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerHeld());
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::PointerPosition(), Vec2(3, 4));
}

TEST_F(TouchTest, ASecondFingerPressesOnItsOwnAndDoesNotTakeThePointer) {
    AddArea("a");
    AddArea("b", {110, 0});
    Inject::Press({}, 7);
    Inject::Press({110, 0}, 8);
    EXPECT_EQ(Play(), "a.press b.press");
    EXPECT_EQ(Input::TouchCount(), 2);
    Inject::Release({}, 7);
    EXPECT_EQ(Play(), "a.release a.click");
    // Finger 8 is still down at 110, but the pointer stays with the first finger: at its last
    // place, and not held.
    RunFrames(1);
    EXPECT_EQ(Input::PointerPosition(), Vec2());
    EXPECT_FALSE(Input::IsPointerHeld());
}

TEST_F(TouchTest, FastTypingKeepsItsOrder) {
    Inject::Type("a");
    Inject::KeyDown(Key::Backspace);
    Inject::KeyDown(Key::Backspace);
    Inject::Compose("ㅎ");
    Inject::Type("한");
    std::string seen;
    while (Inject::IsPending()) {
        RunFrames(1);
        // A poll shows a key at most once per frame, so two "<" mean that the two presses came in
        // separate frames.
        seen += (Input::WasKeyPressed(Key::Backspace) ? "<" : "") + Input::TypedText();
    }
    EXPECT_EQ(seen, "a<<한");
    EXPECT_EQ(Input::Composition(), "");
}

}  // namespace
