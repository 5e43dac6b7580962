/*
 * Renders one frame of a hand-built scene to an image and compares single pixels, then checks that
 * a paused application does not advance the frame count. The application is made before the
 * sprites, whose drawing is then read back through Capture.
 */
#include "engine/platform/Application.h"

#include "engine/draw/Screen.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/engine/SceneTest.h"
#include "tests/support/engine/TestPicture.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

class ApplicationTest : public SceneTest {
protected:
    Sprite& AddSprite(const char* name, Vec2 position) {
        auto& sprite = Add<Sprite>(name);
        sprite.GetNode().SetPosition(position);
        return sprite;
    }
};

TEST_F(ApplicationTest, DrawsTheSceneUprightAndLetterboxed) {
    Application application({.headless = true, .width = 800, .height = 854});
    Image flag(40, 40, kBlue);
    std::fill_n(flag.pixels.begin(), flag.pixels.size() / 2, kRed);
    AddTestPicture("TestFlag", flag);
    AddTestPicture("TestBlue", Image(40, 40, kBlue));
    // Scene coordinates start at the centre with y upwards. The 40-wide flag spans x -240 to -200
    // and y 387 to 427, so it touches the top left corner.
    AddSprite("TestFlag", {-220, 407});
    AddSprite("TestFlag", {0, 0});
    AddSprite("TestBlue", {0, 0}).SetMaterial(Material::Additive);
    AddSprite("TestFlag", {100, 0}).SetMaterial(Material::Grey);
    // On black, 0.2 of blue 255 gives 51, the 0x33 expected at {0, 100}.
    AddSprite("TestBlue", {0, 100}).SetAlpha(0.2f);
    // The region is in the node's own space and keeps the upper right quarter: {10, -90} is (10,
    // 10) from the sprite, while {-10, -90} and {10, -110} fall outside.
    AddSprite("TestBlue", {0, -100}).GetNode().AddComponent<Panel>().SetClipRegion({{0, 0}, {50, 50}});

    const Image shot = application.Capture();
    ASSERT_EQ(Vec2(shot.width, shot.height), Screen::Size());
    const std::pair<Vec2, uint32_t> expected[] = {
        {{-239, 426}, kRed},    {{-239, 390}, kBlue}, {{0, 10}, 0xFFFF00FF}, {{100, 10}, 0xFF4C4C4C},
        {{0, 100}, 0xFF000033}, {{10, -90}, kBlue},   {{-10, -90}, kBlack},  {{10, -110}, kBlack},
    };
    for (const auto& [point, pixel] : expected) {
        EXPECT_EQ(shot.At(ToInt32(240 + point.x), ToInt32(427 - point.y)), pixel) << point.x << ", " << point.y;
    }
}

TEST_F(ApplicationTest, PlaysNoFramesWhilePaused) {
    Application application({.headless = true});
    application.SetPaused(true);
    application.Step(kFrame);
    EXPECT_EQ(Time::Frame(), 0);
    application.SetPaused(false);
    application.Step(kFrame);
    EXPECT_EQ(Time::Frame(), 1);
}

}  // namespace
