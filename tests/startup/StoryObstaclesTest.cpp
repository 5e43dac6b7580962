#include "startup/story/StoryObstacles.h"

#include "engine/draw/DrawOrder.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/lobby/MainLobby.h"
#include "tests/startup/StartUpTest.h"

namespace {

class StoryObstaclesTest : public StartUpTest {
protected:
    StoryObstaclesTest() {
        Session().m_bFirstLobby = false;
        Session().m_hStoryCodeTable.clear();
        MainLobby::Return();
        RunFrames(1);
    }

    Node& m_hScreen = Root().STORY_VIEW->AddChild("Screen");
    /// Drawn over the screen.
    Node& m_hStory = Root().STORY_VIEW->AddChild("Story");

    static Sprite& Picture(Node& parent, Vec2 size, float alpha = 1, const char* name = "White") {
        auto& sprite = parent.AddChild("Picture").AddComponent<Sprite>(name);
        sprite.SetSize(size);
        sprite.SetAlpha(alpha);
        return sprite;
    }

    /// Where the price shows on the screen.
    static Rect PlaceOf(const Label& label) {
        const DrawOrder order;
        for (const DrawOrder::Entry& entry : order.Entries()) {
            if (entry.item == &label) return entry.placement.toScreen.Apply(label.TextBounds());
        }
        return {};
    }
};

// A price beneath a door shut over it is no obstacle; one beneath a dimmer, a picture too small to hide it, the open
// middle of a frame, or the story's own portrait over it is.
TEST_F(StoryObstaclesTest, OnlyTextsThatShowAreInTheWay) {
    const struct {
        const char* cover;
        bool inTheWay;
    } cases[] = {{"none", true},  {"door", false}, {"dimmer", true}, {"beneath", true},
                 {"small", true}, {"frame", true}, {"story", true}};
    for (const auto& [cover, inTheWay] : cases) {
        m_hScreen.DestroyChildren();
        m_hStory.DestroyChildren();
        RunFrames(1);
        if (std::string_view(cover) == "beneath") Picture(m_hScreen, {200, 100});
        auto& price = m_hScreen.AddChild("Price").AddComponent<Label>();
        price.SetText("180");
        if (std::string_view(cover) == "door") Picture(m_hScreen, {200, 100});
        if (std::string_view(cover) == "dimmer") Picture(m_hScreen, {200, 100}, 0.5f);
        if (std::string_view(cover) == "small") Picture(m_hScreen, {10, 10});
        if (std::string_view(cover) == "frame") Picture(m_hScreen, {116, 132}, 1, "CommandDoor_Frame");
        if (std::string_view(cover) == "story") Picture(m_hStory, {200, 100});
        RunFrames(1);
        const Rect place = PlaceOf(price);
        ASSERT_FALSE(place.IsEmpty()) << cover;
        EXPECT_EQ(StoryObstacles(m_hStory).Covered(place) > 0, inTheWay) << cover;
    }
}

// The portrait must leave a button the player can reach in sight, though it has no text, such as a pause button; not
// one beneath a window in front of it, nor a window's own touch area.
TEST_F(StoryObstaclesTest, ButtonsThatCanBeReachedAreInTheWay) {
    const struct {
        const char* what;
        bool inTheWay;
    } cases[] = {{"button", true}, {"beneath", false}, {"window", false}};
    const Rect place = Rect::Around({0, 0}, {40, 40});
    for (const auto& [what, inTheWay] : cases) {
        m_hScreen.DestroyChildren();
        RunFrames(1);
        const std::string_view kind = what;
        Node& button = m_hScreen.AddChild("Pause");
        const Vec2 size = kind == "window" ? Vec2(480, 854) : Vec2(40, 40);
        Picture(button, size);
        button.AddComponent<TouchArea>().SetSize(size);
        button.AddComponent<Button>();
        if (kind == "beneath") m_hScreen.AddChild("Popup").AddComponent<TouchArea>().SetSize({480, 854});
        RunFrames(1);
        StoryObstacles obstacles(m_hStory);
        EXPECT_EQ(obstacles.Covered(place), 0) << what << ": a button is no text";
        obstacles.AddButtons(m_hStory);
        EXPECT_EQ(obstacles.Covered(place) > 0, inTheWay) << what;
    }
}

// A number that rises past, or fades where it is, is passing by, and one that has just come waits for the next look;
// a text that has stayed where it was at the last look is in the way.
TEST_F(StoryObstaclesTest, OnlyTextsThatStayAreInTheWayAtASecondLook) {
    const struct {
        const char* change;
        bool inTheWay;
    } cases[] = {{"none", true}, {"rises", false}, {"fades", false}, {"comes", false}};
    for (const auto& [change, inTheWay] : cases) {
        m_hScreen.DestroyChildren();
        RunFrames(1);
        const std::string_view kind = change;
        auto& number = m_hScreen.AddChild("Damage").AddComponent<Label>();
        number.SetText("1284");
        if (kind == "comes") number.SetAlpha(0);
        RunFrames(1);
        const StoryObstacles earlier(m_hStory);
        if (kind == "rises") number.GetNode().SetY(8);
        if (kind == "fades") number.SetAlpha(0.7f);
        if (kind == "comes") number.SetAlpha(1);
        RunFrames(1);
        const Rect place = PlaceOf(number);
        StoryObstacles later(m_hStory);
        ASSERT_GT(later.Covered(place), 0) << change;
        later.KeepOnlyStill(earlier);
        EXPECT_EQ(later.Covered(place) > 0, inTheWay) << change;
    }
}

}  // namespace
