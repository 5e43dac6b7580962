/*
 * Builds a small cutscene from layout text, in which a timeline moves an actor and calls back into
 * a component, and checks where the actor stands and which cues came. The fixture reloads the
 * shared LayoutLibrary at the end to drop the added layout.
 */
#include "engine/animation/Timeline.h"

#include "engine/layout/Binder.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Panel.h"
#include "tests/support/engine/ExpectedErrors.h"
#include "tests/support/engine/SceneTest.h"

namespace {

/// Holds its timeline at a speech, as a cutscene does.
class Cutscene : public Component {
public:
    void Bind(Binder& layout) override {
        // The layout text uses these names, as in id="m_Actor" and call="OnCue(1)", so renaming a
        // member means changing the text too.
        BIND_FIELDS(layout, m_Timeline, m_Actor);
        BIND_ACTIONS(layout, OnSpeech, OnCue);
    }
    void OnSpeech() { m_Timeline->SetSpeed(0); }
    void OnCue(int cue) { m_hCues.push_back(cue); }

    Ref<Timeline> m_Timeline;
    Ref<Node> m_Actor;
    std::vector<int> m_hCues;
};
// Lets class="Cutscene" in the layout find this component.
REGISTER_COMPONENT(Cutscene);

class TimelineTest : public SceneTest {
protected:
    ~TimelineTest() override { LayoutLibrary::Instance().Reload(); }

    // The actor sits at x="5" rather than 0, which shows that a track's values are added to its
    // own place.
    Ref<Cutscene> Build(const std::string& attributes, const std::string& children) {
        LayoutLibrary::Instance().Add("Cutscene.xml", R"(<node class="Cutscene"><timeline id="m_Timeline" )" +
                                                          attributes + ">" + children +
                                                          R"(</timeline><node id="m_Actor" x="5"/></node>)");
        return Layouts::Instantiate<Cutscene>("Cutscene", m_hScene.Root());
    }
};

TEST_F(TimelineTest, AnEventHoldsItExactlyThereUntilItIsReleased) {
    const auto scene = Build(R"x(finish="OnCue(2)")x", R"x(
        <track target="m_Actor" x="0:-100 1:100/linear" alpha="0:0 1:1"/>
        <event time=".251" call="OnCue(1)"/>
        <event time=".25" call="OnSpeech"/>)x");
    // The pose at time 0 is there before any frame has run: 5 - 100.
    EXPECT_FLOAT_EQ(scene->m_Actor->Position().x, -95);
    RunSeconds(3);
    // At .25 the track gives -100 + 200 * .25 = -50, and the actor's 5 makes it -45. The cue at
    // .251 must not slip through, though it is only a thousandth of a second away and written
    // first.
    EXPECT_NEAR(scene->m_Actor->Position().x, -45, 0.01);
    EXPECT_TRUE(scene->m_hCues.empty());

    scene->m_Timeline->SetSpeed(1);
    RunSeconds(3);
    EXPECT_NEAR(scene->m_Actor->Position().x, 105, 0.01);
    EXPECT_EQ(scene->m_Actor->GetComponent<Panel>()->Alpha(), 1);
    // Cue 1 is the held-back event, and cue 2 comes from the finish attribute.
    EXPECT_EQ(scene->m_hCues, (std::vector{1, 2}));
}

TEST_F(TimelineTest, LoopsAndStartsAfreshWhenShownAgain) {
    const auto scene = Build(R"(loop="true" duration="1")", R"x(
        <track target="m_Actor" visible="0:0 .4:1"/>
        <event time="0" call="OnCue(1)"/>)x");
    RunSeconds(2.5f);
    // The event at 0 is called at 0, 1 and 2 seconds. The third round stands at .5, past the .4
    // where the actor appears.
    EXPECT_EQ(scene->m_hCues.size(), 3u);
    EXPECT_TRUE(scene->m_Actor->IsActiveSelf());

    scene->SetActive(false);
    scene->SetActive(true);
    // Checked without running a frame: being shown again puts the timeline back to 0, where the
    // actor is hidden.
    EXPECT_FALSE(scene->m_Actor->IsActiveSelf());
}

TEST_F(TimelineTest, ReportsBrokenTracks) {
    // In turn: times that run backwards, a value without a time, an unknown easing and a target
    // that does not exist.
    for (const char* track : {R"(<track x="1:0 0:1"/>)", R"(<track x="5"/>)", R"(<track x="0:1/wobbly"/>)",
                              R"(<track target="Nobody" x="0:1"/>)"}) {
        // Made anew for each track, so an earlier error cannot stand in for a missing one.
        const ExpectedErrors errors;
        Build("", track);
        EXPECT_TRUE(errors.Contain("Cutscene.xml:1")) << track;
    }
}

}  // namespace
