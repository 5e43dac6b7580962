/*
 * Sets up sprites over two test pictures, draws the scene into a canvas and checks the resulting
 * quads by corner and texture coordinate. TestWide is 40 by 20 without borders, and TestFrame is
 * 40 by 40 with borders of 10 for slicing.
 */
#include "engine/widgets/Sprite.h"

#include "engine/draw/Canvas.h"
#include "tests/support/engine/ExpectedErrors.h"
#include "tests/support/engine/SceneTest.h"
#include "tests/support/engine/TestPicture.h"

namespace {

class SpriteTest : public SceneTest {
protected:
    SpriteTest() {
        AddTestPicture("TestWide", Image(40, 20));
        AddTestPicture("TestFrame", Image(40, 40), {10, 10, 10, 10});
    }

    const std::vector<Canvas::Quad>& Draw() {
        // Draws anew on each call, so a change to a sprite shows up in the next Draw. The returned
        // reference is into m_hCanvas, not a copy.
        m_hCanvas.DrawScene();
        return m_hCanvas.Quads();
    }
    // Takes two opposite corners without sorting them, so a flipped quad gives a rectangle whose
    // min.x is above its max.x.
    static Rect RectOf(const Canvas::Quad& quad) { return {quad[0].position, quad[2].position}; }

    Canvas m_hCanvas;
};

TEST_F(SpriteTest, FollowsItsPictureUntilItIsSized) {
    auto& sprite = Add<Sprite>("TestFrame");
    sprite.SetSprite("TestWide");
    EXPECT_EQ(sprite.Size(), Vec2(40, 20));
    sprite.SetSize({100, 100});
    sprite.SetFit(true);
    // The box is 100 by 100, and the 2:1 picture fits into it as 100 by 50.
    EXPECT_EQ(RectOf(Draw().at(0)), Rect::Around({}, {100, 50}));

    const ExpectedErrors errors;
    sprite.SetSprite("NoSuchPicture");
    EXPECT_TRUE(sprite.IsPictureMissing());
    EXPECT_EQ(sprite.SpriteName(), "NoSuchPicture");
    EXPECT_TRUE(Draw().empty());
    // A missing picture fails whatever test or journey reached it, once for each name.
    sprite.SetSprite("TestWide");
    sprite.SetSprite("NoSuchPicture");
    EXPECT_EQ(errors.Lines(), std::vector<std::string>{"There is no picture called \"NoSuchPicture\""});
}

TEST_F(SpriteTest, KeepsItsCornersWhenSlicedAndSqueezesThemEvenly) {
    auto& sprite = Add<Sprite>("TestFrame");
    sprite.SetSize({200, 100});
    ASSERT_EQ(Draw().size(), 9u);
    EXPECT_EQ(m_hCanvas.Batches().size(), 1u);
    // The last of the nine quads is the top right corner, still 10 by 10 although the sprite is
    // 200 by 100.
    EXPECT_EQ(RectOf(Draw().back()), (Rect{{90, 40}, {100, 50}}));

    sprite.SetHeight(10);
    // Two borders of 10 do not fit a height of 10, so corners are halved in both directions to 5
    // by 5.
    EXPECT_EQ(RectOf(Draw().back()), (Rect{{95, 0}, {100, 5}}));
}

TEST_F(SpriteTest, CutsThePictureWhenPartFilledFromTheSideItIsFlippedTo) {
    auto& sprite = Add<Sprite>("TestWide");
    sprite.SetFillAmount(0.25f);
    // A quarter of 40 is 10, so the quad runs from -20 to -10 and the picture is cut at u 0.25,
    // not squeezed.
    EXPECT_EQ(RectOf(Draw().at(0)), (Rect{{-20, -10}, {-10, 10}}));
    EXPECT_EQ(Draw().at(0)[2].uv, Vec2(0.25f, 1));

    sprite.SetFlip(true);
    EXPECT_EQ(RectOf(Draw().at(0)), (Rect{{20, -10}, {10, 10}}));
}

TEST_F(SpriteTest, FillsClockwiseFromTheTop) {
    auto& sprite = Add<Sprite>("TestWide");
    sprite.SetFill(Sprite::Fill::Radial);
    sprite.SetFillAmount(0.25f);
    // A quarter turn starts at the top centre (0, 10) and ends at the middle of the right side
    // (20, 0).
    EXPECT_LT(Distance(Draw().front()[1].position, {0, 10}), 0.01f);
    EXPECT_LT(Distance(Draw().back()[2].position, {20, 0}), 0.01f);

    // Above 1 counts as full and gives the plain rectangle, while NaN draws nothing.
    sprite.SetFillAmount(1.2f);
    EXPECT_EQ(RectOf(Draw().at(0)), sprite.Bounds());
    sprite.SetFillAmount(std::nanf(""));
    EXPECT_TRUE(Draw().empty());
}

TEST_F(SpriteTest, TilesOnlyWhatIsInView) {
    auto& sprite = Add<Sprite>("TestWide");
    sprite.SetMode(Sprite::Mode::Tiled);
    sprite.SetPivot({0, 0});
    sprite.SetSize({500000, 20});
    sprite.GetNode().SetX(-400020);
    // The sprite holds 12,500 tiles of 40. The view's left edge at -240 lies 399,780 / 40 =
    // 9,994.5 tiles in, so half a tile, 11 whole ones and another half cover the 480 in view.
    ASSERT_EQ(Draw().size(), 13u);
    EXPECT_EQ(Draw().front()[0].uv, Vec2(0.5f, 0));
}

}  // namespace
