/*
 * Drives a SpriteAnimator through a small figure written as text, mostly by calling Step directly,
 * and compares the events and completions it reports, in order, with the expected list. Other
 * tests let the scene's time run, draw the pose on a Canvas or load the built figures. The tests
 * without the fixture check the parser and the figures themselves.
 */
#include "engine/animation/SpriteAnimator.h"

#include "engine/draw/Canvas.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/Layouts.h"
#include "tests/support/engine/ExpectedErrors.h"
#include "tests/support/engine/SceneTest.h"

namespace {

using Lines = std::vector<std::string>;

// Faces left at half size. Its one picture, 20 by 40, reaches right from a joint that Strike moves 30 to the right.
const std::string kFigure = R"(sheet None -0.5 0.5
picture 0 0 1 1 0 0 20 40
clip Idle 6 1
joint -1 0 0 0 1 1 1
layer 0 0 0
event 0 Breathe 0
clip Strike 3 0
joint -1 0 0 0 1 1 1
track 0 0 10 20 30
joint 0 0 0 0 1 1 1
layer 1 0 0
event 1 Attack 0
event 2 Return 0.5
)";

class SpriteAnimatorTest : public SceneTest {
protected:
    SpriteAnimatorTest() {
        m_Animator.SetLibrary(ClipLibrary::Parse(kFigure));
        // At one frame a second, the seconds given to Step count as frames.
        m_Animator.SetClipFps(1);
        m_Animator.SetOnEvent([this](const std::string& text, float) { m_Heard.push_back(text); });
        // Completions go into the same list as events, so the tests also see which came first.
        m_Animator.SetOnComplete([this](const std::string& clip) { m_Heard.push_back("end of " + clip); });
    }

    SpriteAnimator& m_Animator = Add<SpriteAnimator>();
    Lines m_Heard;
};

TEST_F(SpriteAnimatorTest, OneLongStepMissesNoEventAndCompletesOnce) {
    m_Animator.Play("Strike");
    // Passes all 3 frames at once, yet both events have to be heard on the way. The second step
    // comes after the end and must add nothing.
    m_Animator.Step(10);
    m_Animator.Step(10);
    EXPECT_EQ(m_Heard, (Lines{"Attack", "Return", "end of Strike"}));
    EXPECT_FALSE(m_Animator.IsPlaying());
}

TEST_F(SpriteAnimatorTest, LoopsRepeatTheirEventsAndNeverComplete) {
    m_Animator.PlayLooping("Strike");
    // The steps reach frames 1 and 2, wrap round to 0 and reach 1 again, which gives the second
    // Attack.
    for (int i = 0; i < 4; ++i) m_Animator.Step(1);
    EXPECT_EQ(m_Heard, (Lines{"Attack", "Return", "Attack"}));

    m_Heard.clear();
    // Idle loops by itself; PlayOnce overrules that, so 7 seconds run past its 6 frames and end
    // it.
    m_Animator.PlayOnce("Idle");
    m_Animator.Step(7);
    EXPECT_EQ(m_Heard, (Lines{"Breathe", "end of Idle"}));
}

TEST_F(SpriteAnimatorTest, OnlyAJumpRestartsTheRunningClip) {
    m_Animator.Play("Idle");
    m_Animator.Step(2);
    // Playing the clip that is already running leaves it at frame 2.
    m_Animator.Play("Idle");
    EXPECT_EQ(m_Animator.CurrentFrame(), 2);

    // Starting at 2 skips the Attack at frame 1 but still gives the Return at 2. Half a second
    // more stops short of the end at 3.
    m_Animator.PlayFrom("Strike", 2);
    m_Animator.Step(0.5f);
    EXPECT_EQ(m_Heard, (Lines{"Breathe", "Return"}));
}

TEST_F(SpriteAnimatorTest, AnEventMayStopTheClipInItsPoseOrDropTheLibrary) {
    m_Animator.SetOnEvent([this](const std::string&, float) { m_Animator.Stop(); });
    m_Animator.Play("Strike");
    m_Animator.Step(10);
    // Stopping inside the event cuts the long step short at the frame of Attack.
    EXPECT_EQ(m_Animator.CurrentFrame(), 1);

    // The library goes away while Step is still walking through one of its clips, so the step must
    // not touch that clip once the handler returns.
    m_Animator.SetOnEvent([this](const std::string&, float) { m_Animator.SetLibrary(ClipLibraryPtr()); });
    m_Animator.Play("Strike");
    m_Animator.Step(10);
    EXPECT_EQ(m_Animator.CurrentClip(), "");
    // Nothing is recorded because both handlers replaced the one that fills the list, and no
    // completion came either.
    EXPECT_EQ(m_Heard, Lines());
}

TEST_F(SpriteAnimatorTest, CompletionMayClearItselfAndPlayAgain) {
    m_Animator.SetOnComplete([this](const std::string& clip) {
        // The handler replaces itself while it runs and then still uses its capture and argument,
        // so both have to outlive the replacement.
        m_Animator.SetOnComplete({});
        m_Animator.Play(clip);
    });
    m_Animator.Play("Strike");
    for (int i = 0; i < 3; ++i) m_Animator.Step(3);
    EXPECT_EQ(m_Heard, (Lines{"Attack", "Return", "Attack", "Return"}));
}

TEST_F(SpriteAnimatorTest, ANewLibraryCarriesTheClipOnWithoutRepeatingItsEvents) {
    m_Animator.Play("Strike");
    m_Animator.Step(1);
    m_Animator.SetLibrary(ClipLibrary::Parse(kFigure));
    // A new library also resets the speed that the fixture had set, so the next second is enough
    // to reach the end.
    EXPECT_EQ(m_Animator.ClipFps(), Clip::kFps);
    m_Animator.Step(1);
    EXPECT_EQ(m_Heard, (Lines{"Attack", "Return", "end of Strike"}));
}

TEST_F(SpriteAnimatorTest, StandsStillWhileHiddenOrPaused) {
    m_Animator.Play("Strike");
    m_Animator.SetActive(false);
    RunSeconds(2);
    m_Animator.SetActive(true);
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(m_Heard, Lines());

    // At double speed, 0.6 seconds make 1.2 frames: past the Attack at 1 and short of the Return
    // at 2.
    Time::SetScale(2);
    RunSeconds(0.6f);
    EXPECT_EQ(m_Heard, Lines{"Attack"});
}

TEST_F(SpriteAnimatorTest, BoundsAndDrawingFollowThePoseTheFlipAndTheClipRect) {
    m_Animator.PlayFromFrame("Strike", 1.5f);
    // Halfway between frames 1 and 2 the joint stands at 15, so the picture spans 15 to 35. Halved
    // and mirrored, that is -17.5 to -7.5, and its height of 40 becomes 20.
    EXPECT_EQ(m_Animator.FrameBounds(), (Rect{{-17.5, 0}, {-7.5, 20}}));

    m_Animator.SetFlipX(true);
    m_Animator.SetClipRect({{0, 0}, {0.5, 1}});
    // Still negative after the flip: these bounds do not follow it.
    EXPECT_FLOAT_EQ(m_Animator.SpriteBounds().max.x * SpriteAnimator::kSpriteUnit, -7.5f);
    Canvas canvas;
    canvas.DrawScene();
    ASSERT_EQ(canvas.Quads().size(), 1u);
    EXPECT_EQ(canvas.Quads()[0][2].position, Vec2(17.5, 20));
    // The quad stays whole, and the batch carries the cut: the left half of the flipped span from
    // 7.5 to 17.5.
    EXPECT_EQ(canvas.Batches()[0].clip, (Rect{{7.5, 0}, {12.5, 20}}));
}

TEST_F(SpriteAnimatorTest, ALayoutPlaysItsClipAndRemovesItAtTheEnd) {
    LayoutLibrary::Instance().Add("Spin.xml",
                                  R"(<animator library="Character/Tobble" clip="Spin_Side" remove="true"/>)");
    const auto animator = Layouts::Instantiate<SpriteAnimator>("Spin", m_hScene.Root());
    // Takes Spin.xml out of the shared library again; the animator already built from it plays on.
    LayoutLibrary::Instance().Reload();
    EXPECT_TRUE(animator->IsPlaying("Spin_Side"));
    RunSeconds(2);
    EXPECT_FALSE(animator);
}

TEST_F(SpriteAnimatorTest, ReportsWhatIsMissing) {
    const ExpectedErrors errors;
    EXPECT_FALSE(m_Animator.Play("Dance"));
    m_Animator.SetLibrary("No/Such");
    EXPECT_TRUE(errors.Contain("Dance"));
    EXPECT_TRUE(errors.Contain("No/Such"));
}

TEST(ClipLibraryTest, RefusesMalformedText) {
    // Each line is added to the end of a valid figure and so falls within Strike, which has frames
    // 0 to 2. That puts event 3 past the end, and "track 0 0 0" has fewer values than the track in
    // the figure.
    for (const char* fault : {"joint 2 0 0 0 1 1 1", "track 6 0 0 0 0", "track 0 0 0", "layer 2 0 0", "layer 0 1 0",
                              "event 3 Late 0", "clip Empty 0 0", "nonsense"}) {
        EXPECT_FALSE(ClipLibrary::Parse(kFigure + fault)) << fault;
    }
    EXPECT_FALSE(ClipLibrary::Parse(""));
}

TEST(ClipLibraryTest, EveryBuiltFigureLoadsAndEveryAttackStrikesOnce) {
    const std::vector<std::string> paths = ClipLibrary::Paths();
    // Without any path the loop below would pass while checking nothing.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const ClipLibraryPtr library = ClipLibrary::Load(path);
        ASSERT_TRUE(library) << path;
        const Clip* attack = library->Find("Attack_Side");
        // Not every figure has an attack, and those without one only have to load.
        if (!attack) continue;
        // A looping attack would strike again on each round, however few events it holds.
        EXPECT_FALSE(attack->loops) << path;
        EXPECT_EQ(std::ranges::count(attack->events, "Attack", &Clip::Event::text), 1) << path;
    }
}

}  // namespace
