/*
 * Drives a ScrollList with an injected finger and wheel, and checks its offset, the rows under
 * given points and whether its window stays open. World y grows upwards and the view spans 200 to
 * -200, so dragging the finger up raises the offset and pulling down at the top makes it negative.
 * Open builds the window and list, Show fills it again, and the touch helpers of the base fixture
 * do the rest. Most checks wait a few seconds first, so that glides and springs have ended.
 */
#include "shell/widgets/ScrollList.h"

#include "engine/draw/Screen.h"
#include "engine/widgets/Label.h"
#include "shell/window/CWindow.h"
#include "tests/shell/widgets/WidgetTest.h"

namespace {

/// A window with a view 400 high, of rows 50 apart.
class ScrollListTest : public WidgetTest {
protected:
    void Open(int count, const std::string& attributes = "") {
        LayoutLibrary::Instance().Add("Row.xml", R"(<label size="100 40"/>)");
        m_hList = Build<ScrollList>(R"(<window class="CWindow" modal="true">
            <scroll-list size="400" gap="10" padding="0" )" +
                                    attributes + "/></window>");
        m_hWindow = m_hList->GetNode().GetComponentInParents<CWindow>();
        m_hWindow->ShowWindow();
        Show(count);
    }
    // Each cell is given its index as text, which lets TextAt tell which entry a cell currently
    // stands for. The frame run afterwards lets the list lay itself out.
    void Show(int count) {
        m_hList->ShowCells<Label>("Row", count, [](Label& cell, int index) { cell.SetText(ToText(index)); });
        RunFrames(1);
    }
    // Row i has its centre at y = 180 - 50 * i + offset, so at offset 0 row 0 is at 180 and row 7
    // at -170. A point in a gap or beyond the rows gives "nothing".
    std::string TextAt(Vec2 point) const {
        for (const Ref<Label>& cell : m_hList->Cells<Label>()) {
            if (cell->WorldBounds().Contains(point)) return cell->GetText();
        }
        return "nothing";
    }
    // The half second of rest before the lift takes the speed out of the drag, so the list does
    // not glide on. A positive distance moves the finger up.
    void DragAndRest(Vec2 from, float distance) {
        Press(from);
        Slide({0, distance}, 0.5f);
        Lift();
    }

    Ref<ScrollList> m_hList;
    Ref<CWindow> m_hWindow;
};

TEST_F(ScrollListTest, FiveHundredRowsShareTheFewCellsInSight) {
    Open(500);
    EXPECT_EQ(TextAt({0, 180}), "0");

    m_hList->EnsureIndex(250);
    RunSeconds(4);
    EXPECT_EQ(TextAt({0, 180}), "250");
    EXPECT_EQ(TextAt({0, -170}), "257");

    m_hList->ScrollToBottom();
    RunSeconds(4);
    EXPECT_EQ(TextAt({0, -180}), "499");
    EXPECT_LE(Count(m_hList->Content().Children()), 12);

    // Three rows are 3 * 50 - 10 = 140 high and fit in the view, so the offset of the long list
    // has to fall back to 0.
    Show(3);
    EXPECT_EQ(TextAt({0, 180}), "0");
    EXPECT_EQ(Count(m_hList->Cells<Label>()), 3);
}

TEST_F(ScrollListTest, AGridIsCentredAndFilledRowByRow) {
    Open(7, R"(columns="3")");
    // Columns are 100 + 10 apart around the middle, at x = -110, 0 and 110. Entry 4 is in row 4 /
    // 3 = 1 and column 4 % 3 = 1, so at (0, 130).
    EXPECT_EQ(TextAt({110, 180}), "2");
    EXPECT_EQ(TextAt({0, 130}), "4");
    EXPECT_EQ(TextAt({-110, 80}), "6");
    EXPECT_EQ(m_hList->MaxOffset(), 0);
}

TEST_F(ScrollListTest, AFlickGlidesOnAndASlowDragDoesNot) {
    Open(500);
    DragAndRest({}, 100);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(m_hList->Offset(), 100);

    // Starting from 100, the finger adds 100 and the glide after the immediate lift adds 300.
    Press({});
    Slide({0, 100});
    Lift();
    RunSeconds(3);
    EXPECT_FLOAT_EQ(m_hList->Offset(), 500);
}

TEST_F(ScrollListTest, NewEntriesEndAGlideAndTheDragInProgress) {
    Open(500);
    Press({});
    Slide({0, 100});
    Lift();
    RunFrames(3);
    const float gliding = m_hList->Offset();
    ASSERT_TRUE(m_hList->IsAccelation());
    // Filling the list with as many entries as before ends the glide but keeps the place reached.
    Show(500);
    RunSeconds(2);
    EXPECT_FALSE(m_hList->IsAccelation());
    EXPECT_FLOAT_EQ(m_hList->Offset(), gliding);

    // The finger that was dragging moves the list no more until it is lifted and pressed again.
    Press({});
    Slide({0, 50}, 0.5f);
    Show(500);
    Slide({0, 50}, 0.5f);
    Lift();
    RunSeconds(2);
    EXPECT_FLOAT_EQ(m_hList->Offset(), gliding + 50);
    DragAndRest({}, 50);
    EXPECT_FLOAT_EQ(m_hList->Offset(), gliding + 100);
}

TEST_F(ScrollListTest, TheWheelStopsAtTheEnds) {
    Open(12);
    // The wheel call carries no position, so this touch puts the pointer over the list first.
    Press({});
    Lift();
    // Each round goes on from the last. One notch is 120, and the end lies at 12 * 50 - 10 - 400 =
    // 190, so five more notches stop at 190 instead of 720.
    for (const auto& [notches, offset] : {std::pair{-1, 120}, {-5, 190}, {9, 0}}) {
        Input::Inject::Wheel({0, notches});
        RunSeconds(2);
        EXPECT_FLOAT_EQ(m_hList->Offset(), offset);
    }
}

TEST_F(ScrollListTest, IgnoresAPressOutsideItOrUnderAMessage) {
    Open(500);
    // The press is below the view and the finger then moves into it: where the press began
    // decides.
    DragAndRest({0, -300}, 300);
    EXPECT_EQ(m_hList->Offset(), 0);

    Root().ShowMessageBox("Hello");
    DragAndRest({190, -190}, 100);
    EXPECT_EQ(m_hList->Offset(), 0);
}

TEST_F(ScrollListTest, OnlyALongPullClosesTheWindow) {
    Open(500, R"(m_bPullToClose="true")");
    DragAndRest({0, 150}, -150);
    RunSeconds(2);
    EXPECT_EQ(m_hList->Offset(), 0);

    // This pull is longer than the 170 that closes the window below, but it is let go without a
    // rest, and the window stays.
    Press({0, 150});
    Slide({0, -300});
    EXPECT_EQ(m_hList->Offset(), -200);
    Lift();
    RunSeconds(2);
    EXPECT_TRUE(m_hWindow->IsVisible());

    // From further down, a press only scrolls back, however far it pulls.
    DragAndRest({}, 60);
    RunSeconds(2);
    // From offset 60 this pull goes 240 past the top, which would be enough to close had the press
    // begun at the top.
    DragAndRest({0, 150}, -300);
    RunSeconds(2);
    EXPECT_EQ(m_hList->Offset(), 0);
    EXPECT_TRUE(m_hWindow->IsVisible());

    DragAndRest({0, 150}, -170);
    RunSeconds(2);
    EXPECT_FALSE(m_hWindow->IsVisible());
}

TEST_F(ScrollListTest, AGrabDuringTheSpringBackKeepsTheCloseThatThePullReserved) {
    Open(500, R"(m_bPullToClose="true")");
    DragAndRest({0, 150}, -300);
    RunFrames(3);
    // The list must still be out beyond the top here, or the press would not fall within the
    // spring back.
    ASSERT_LT(m_hList->Offset(), -35);
    Press({});
    Lift();
    RunSeconds(2);
    EXPECT_FALSE(m_hWindow->IsVisible());

    // Not while the finger holds the page at rest, only once it lets go.
    m_hWindow->ShowWindow();
    DragAndRest({0, 150}, -300);
    RunFrames(3);
    Press({});
    // The offset is negative, so the finger moves up by just the distance still missing: from -80
    // it would move 80 and bring the page to 0.
    Slide({0, -m_hList->Offset()}, 0.5f);
    ASSERT_NEAR(m_hList->Offset(), 0, 1);
    EXPECT_TRUE(m_hWindow->IsVisible());
    Lift();
    EXPECT_FALSE(m_hWindow->IsVisible());
}

TEST_F(ScrollListTest, AGrabThatScrollsIntoThePageTakesBackThePull) {
    Open(500, R"(m_bPullToClose="true")");
    DragAndRest({0, 150}, -300);
    RunFrames(3);
    Press({});
    // Moves the finger far enough to end at offset 300 wherever the spring back has got to: from
    // -80 that takes 380.
    Slide({0, 300 - m_hList->Offset()}, 0.5f);
    Lift();
    RunSeconds(2);
    ASSERT_FLOAT_EQ(m_hList->Offset(), 300);

    // Back at the top a while later, the page stays open.
    DragAndRest({0, -100}, -300);
    RunSeconds(2);
    EXPECT_EQ(m_hList->Offset(), 0);
    EXPECT_TRUE(m_hWindow->IsVisible());
}

TEST_F(ScrollListTest, TheButtonToTheBottomShowsOnlyNearTheTop) {
    for (const auto& [height, shownAt40] : {std::pair{854, false}, {1000, true}}) {
        // The same offset of 40 hides the button on the lower screen and leaves it on the higher
        // one, so the limit depends on the screen's height and not on the list alone.
        Screen::SetDeviceSize(480, height);
        ScrollList& page = Build<ScrollList>(R"(<node class="ScrollList" size="400">
            <scroll-page class="" gap="0" padding="0"><node size="900"/></scroll-page>
            <node id="m_EnsureButton" size="10"/></node>)");
        const Node& button = *page.GetNode().Children().back();
        RunFrames(1);
        EXPECT_TRUE(button.IsActiveSelf());
        DragAndRest({}, 40);
        RunFrames(1);
        EXPECT_FLOAT_EQ(page.Offset(), 40);
        EXPECT_EQ(button.IsActiveSelf(), shownAt40) << height;
        // Both pages would otherwise stand in the same place and the second round's drag would
        // meet the first page too.
        page.GetNode().Destroy();
    }
    Screen::SetDeviceSize(0, 0);
}

TEST_F(ScrollListTest, APageFollowsItsContentAndBringsAPartToItsTop) {
    ScrollList& page = Build<ScrollList>(R"(<scroll-page size="400" gap="0" padding="0">
        <node size="300"/> <node size="300"/> <node size="300"/></scroll-page>)");
    const auto& parts = page.Content().Children();
    page.EnsureItem(*parts[1]);
    RunSeconds(3);
    // With the second part at the top the offset is 300; the part spans 200 to -100, so its centre
    // is at 50.
    EXPECT_NEAR(parts[1]->WorldPosition().y, 50, 5);

    // Without the third part the content is 600 high and the furthest offset 600 - 400 = 200, so
    // the page has to come back from 300.
    parts[2]->SetActive(false);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(page.Offset(), 200);
}

}  // namespace
