/*
 * Builds small trees of widgets and reads back the order and placement in which they are drawn.
 * Nodes have one-letter names, so that Names() can return a whole order as a short string, first
 * drawn first. It makes a new DrawOrder on each call and so sees the scene as it is then. The last
 * test is about the screen size, which is static state shared with other tests.
 */
#include "engine/draw/DrawOrder.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SortGroup.h"
#include "engine/widgets/Panel.h"
#include "tests/support/engine/SceneTest.h"

namespace {

class DrawOrderTest : public SceneTest {
protected:
    Node& Show(const char* name, Node* parent = nullptr) {
        return (parent ? *parent : m_hScene.Root()).AddChild(name).AddComponent<Widget>().GetNode();
    }

    static std::string Names() {
        std::string names;
        const DrawOrder order;
        for (const auto& entry : order.Entries()) names += entry.item->GetNode().Name();
        return names;
    }
};

TEST_F(DrawOrderTest, GoesByLayerThenSortOrderThenTree) {
    Node& a = Show("a");
    Show("b", &a);
    Node& c = Show("c", &a);
    Node& d = Show("d");
    Node& e = Show("e");
    EXPECT_EQ(Names(), "abcde");
    a.SetSortOrder(5);
    EXPECT_EQ(Names(), "deabc");
    // A node's own sort order replaces the one it has from its parent instead of adding to it: 5 -
    // 1 = 4 would still put c after d and e.
    c.SetSortOrder(-1);
    EXPECT_EQ(Names(), "cdeab");
    d.SetLayer(Layer::Top);
    e.SetLayer(Layer::Back);
    e.SetSortOrder(9000);
    EXPECT_EQ(Names(), "ecabd");
    a.SetActive(false);
    EXPECT_EQ(Names(), "ed");
}

TEST_F(DrawOrderTest, DepthReordersSiblingsButNeverLeavesTheWindow) {
    Node& window = Show("w");
    Node& a = Show("a", &window);
    Show("b", &a);
    Show("c", &window);
    Show("x").GetComponent<Widget>()->SetDepth(1);
    // 50 is more than the 1 of x, yet a and b stay before x, because depth is compared between
    // siblings and the sibling of x is w.
    a.GetComponent<Widget>()->SetDepth(50);
    EXPECT_EQ(Names(), "wcabx");
}

TEST_F(DrawOrderTest, SortOrdersInsideAGroupStayInsideIt) {
    Node& window = Add<SortGroup>().GetNode();
    Show("a", &window).SetSortOrder(5000);
    Show("b", &window);
    Show("c", &window).SetSortOrder(-5);
    // A layer counts before the group does, so t leaves its siblings and is drawn after x.
    Show("t", &window).SetLayer(Layer::Top);
    Show("x");
    EXPECT_EQ(Names(), "cbaxt");
    window.SetSortOrder(9000);
    EXPECT_EQ(Names(), "xcbat");
}

TEST_F(DrawOrderTest, ACameraMovesZoomsAndHidesOnlyItsOwnLayer) {
    Node& unit = Show("u");
    unit.SetLayer(Layer::Ingame);
    unit.SetPosition({110, 0});
    Show("w").SetPosition({110, 0});
    auto& camera = Add<Camera>(Layer::Ingame);
    camera.GetNode().SetPosition({100, 0});
    camera.SetOrthographicSize(camera.OrthographicSize() / 2);

    const DrawOrder order;
    // Halving the orthographic size doubles the zoom: (110 - 100) * 2 = 20. The other node is on a
    // layer without this camera and keeps its 110.
    EXPECT_EQ(order.Entries().at(0).placement.toScreen.origin, Vec2(20, 0));
    EXPECT_EQ(order.Entries().at(1).placement.toScreen.origin, Vec2(110, 0));
    EXPECT_EQ(camera.ScreenToWorld({20, 0}), Vec2(110, 0));

    camera.SetActive(false);
    EXPECT_EQ(Names(), "w");
}

TEST_F(DrawOrderTest, NestedPanelsClipAndFadeTogether) {
    auto& outer = Add<Panel>();
    auto& inner = outer.GetNode().AddChild().AddComponent<Panel>();
    Show("a", &inner.GetNode());
    inner.GetNode().SetPosition({80, 0});
    for (Panel* panel : {&outer, &inner}) {
        panel->SetClipRegion(Rect::Around({}, {100, 100}));
        panel->SetAlpha(0.5f);
    }
    const Placement placement = DrawOrder().Entries().back().placement;
    // The outer panel clips x to -50..50 and the inner one, moved by 80, to 30..130, which leaves
    // 30..50. The alphas multiply: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(placement.clip, (Rect{{30, -50}, {50, 50}}));
    EXPECT_EQ(placement.tint.a, 0.25f);
}

TEST(Screen, GrowsOnlyForTallDevices) {
    // The width is 480 units, so 1080 x 2160 gives 480 * 2160 / 1080 = 960. 1080 x 2400 would give
    // 1067 but stops at 1056, and 768 x 1024 would give 640 but is held at 854. The zeros come
    // last because they also bring back the default size.
    const int cases[][3] = {{1080, 2160, 960}, {1080, 2400, 1056}, {1000, 1900, 912}, {768, 1024, 854}, {0, 0, 854}};
    for (const auto& [width, height, expected] : cases) {
        Screen::SetDeviceSize(width, height);
        EXPECT_FLOAT_EQ(Screen::Size().y, expected);
        EXPECT_EQ(Screen::IsTall(), expected > 854);
    }
}

}  // namespace
