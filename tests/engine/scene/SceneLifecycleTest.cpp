/*
 * Drives components and their routines frame by frame and compares the letters they leave in a
 * string with the exact order expected. Probe records how far its routines got, and Lifecycle
 * records which hooks ran. A routine runs up to its first co_await inside StartRoutine, so some
 * letters appear before a frame has passed.
 */
#include "tests/support/engine/ExpectedErrors.h"
#include "tests/support/engine/SceneTest.h"

namespace {

/// Writes a letter for everything that happens to it.
class Probe : public Component {
public:
    Routine Tick(Wait wait) {
        for (;;) {
            // The letter comes before the wait, so a started routine has written one at once and
            // its count is one above the waits that have ended.
            trace += "t";
            co_await wait;
        }
    }

    Routine StopSelf() {
        // Stopping does not cut the running code short: "1" is still written, and the routine ends
        // at the co_await, before "2".
        StopRoutine(&Probe::StopSelf);
        trace += "1";
        co_await NextFrame();
        trace += "2";
    }

    Routine RestartSelf(int rounds) {
        co_await NextFrame();
        trace += std::to_string(rounds);
        if (rounds > 1) RestartRoutine(&Probe::RestartSelf, rounds - 1);
    }

    Routine Parent(Ref<Node> node) {
        co_await Child(node);
        trace += "p";
    }

    Routine Child(Ref<Node> node) {
        co_await Seconds(1);
        trace += node->Name();
    }

    Routine DestroySelf() {
        GetNode().Destroy();
        trace += "still here";
        co_await Seconds(0.1f);
        ADD_FAILURE() << "resumed after destruction";
    }

    std::string trace;
};

class Lifecycle : public Component {
public:
    // Keeps a reference, so the string must outlive the component, including its OnDisable and
    // OnDestroy.
    explicit Lifecycle(std::string& trace) : m_strTrace(trace) {}

private:
    void Awake() override { m_strTrace += "A"; }
    void OnEnable() override { m_strTrace += "E"; }
    void Start() override { m_strTrace += "S"; }
    void Update() override { m_strTrace += "U"; }
    void OnDisable() override { m_strTrace += "D"; }
    void OnDestroy() override { m_strTrace += "X"; }

    std::string& m_strTrace;
};

TEST_F(SceneTest, HooksFollowTheParentAndRunInsideTheCall) {
    std::string trace;
    Node& parent = m_hScene.Root().AddChild("parent", false);
    parent.AddChild().AddComponent<Lifecycle>(trace);
    RunFrames(1);
    EXPECT_EQ(trace, "");

    parent.SetActive(true);
    EXPECT_EQ(trace, "AE");
    RunFrames(1);
    parent.SetActive(false);
    RunFrames(1);
    parent.SetActive(true);
    parent.Destroy();
    RunFrames(2);
    // Showing gives AE, the first frame SU, hiding D, and the hidden frame nothing. Showing again
    // gives E without a second A or S. The destroyed node still gets the U of its last frame, then
    // D and X.
    EXPECT_EQ(trace, "AESUDEUDX");
}

TEST_F(SceneTest, EachWaitKeepsItsOwnClock) {
    // One real second at scale 2 is two game seconds: 2 / 0.5 + 1 = 5 letters for Seconds, but 1 /
    // 0.5 + 1 = 3 for RealSeconds. Frames give 60 + 1, and fixed steps follow game time with 100 +
    // 1.
    const std::pair<Wait, size_t> cases[] = {
        {Seconds(0.5f), 5}, {RealSeconds(0.5f), 3}, {NextFrame(), 61}, {EndOfFrame(), 61}, {FixedStep(), 101}};
    Time::SetScale(2);
    for (const auto& [wait, ticks] : cases) {
        auto& probe = Add<Probe>();
        probe.StartRoutine(&Probe::Tick, wait);
        RunSeconds(1);
        EXPECT_EQ(probe.trace.size(), ticks);
    }
}

TEST_F(SceneTest, StoppingOrHidingEndsEveryCopyForGood) {
    auto& probe = Add<Probe>();
    probe.StartRoutine(&Probe::Tick, NextFrame());
    probe.StartRoutine(&Probe::Tick, NextFrame());
    probe.StopRoutine(&Probe::Tick);
    RunFrames(2);
    probe.StartRoutine(&Probe::Tick, NextFrame());
    probe.SetActive(false);
    probe.StartRoutine(&Probe::Tick, NextFrame());
    probe.SetActive(true);
    RunFrames(2);
    // The first two starts write a letter each and are stopped together, and the third start adds
    // one before hiding ends it. Starting while hidden writes nothing, and showing the probe again
    // revives none of them.
    EXPECT_EQ(probe.trace, "ttt");
}

TEST_F(SceneTest, ARoutineMayStopOrRestartItself) {
    auto& probe = Add<Probe>();
    probe.StartRoutine(&Probe::StopSelf);
    probe.StartRoutine(&Probe::RestartSelf, 3);
    RunFrames(5);
    // StopSelf writes "1" at once. RestartSelf then writes 3, 2 and 1, a frame apart, as each
    // round starts the next from inside itself.
    EXPECT_EQ(probe.trace, "1321");
}

TEST_F(SceneTest, AFaultInAnAwaitedRoutineEndsItsParentAndNothingElse) {
    const ExpectedErrors errors;
    auto& probe = Add<Probe>();
    Node& doomed = m_hScene.Root().AddChild("doomed");
    probe.StartRoutine(&Probe::Parent, doomed);
    probe.StartRoutine(&Probe::Parent, m_hScene.Root().AddChild("c"));
    // The node goes after half a second, before Child reads its name at one second. That fault
    // also ends the awaiting Parent, so no "p" follows, while the copy waiting on "c" finishes.
    doomed.Destroy(0.5f);
    RunSeconds(2);
    EXPECT_EQ(probe.trace, "cp");
    EXPECT_EQ(errors.Lines().size(), 1u);
}

TEST_F(SceneTest, ADestroyedObjectLastsTheFrameAndThenGetsNoReplies) {
    const Ref<Probe> probe = Add<Probe>();
    const Action reply = probe->WhileAlive([] { ADD_FAILURE() << "reached a destroyed object"; });
    probe->StartRoutine(&Probe::DestroySelf);
    EXPECT_EQ(probe->trace, "still here");
    RunFrames(1);
    EXPECT_FALSE(probe);
    RunSeconds(1);
    reply();
}

TEST_F(SceneTest, ACallbackMayReplaceItselfWhileItRuns) {
    std::string seen;
    Action callback;
    // 64 characters are too many for a string's inline buffer, so the capture lives on the heap.
    // Reading it after the callback was cleared works only if Invoke keeps the running callable
    // alive.
    callback = [&, captured = std::string(64, 'x')] {
        callback = nullptr;
        seen = captured;
    };
    Invoke(callback);
    EXPECT_EQ(seen, std::string(64, 'x'));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPosition) {
    Node& mirrored = m_hScene.Root().AddChild();
    mirrored.SetPosition({100, 0});
    mirrored.SetScale({-2, 2});
    Node& node = m_hScene.Root().AddChild();
    node.SetPosition({40, 10});
    node.SetParent(mirrored);
    // The mirrored parent turns the world position into a local one: (40 - 100) / -2 = 30 and 10 /
    // 2 = 5.
    EXPECT_EQ(node.Position(), Vec2(30, 5));
}

TEST_F(SceneTest, AHeldLoadIsBuiltButWakesOnlyWhenAllowed) {
    // Static because the scene belongs to the fixture and outlives the test body, so the hooks may
    // still write here after a local string would be gone.
    static std::string trace;
    Scene::Register("Next", [](Node& root) { root.AddComponent<Lifecycle>(trace); });
    const Ref<Probe> old = Add<Probe>();
    const Ref<Probe> kept = Scene::Service<Probe>();

    const Shared<SceneLoad> load = m_hScene.Load("Next");
    load->allowActivation = false;
    RunFrames(2);
    EXPECT_EQ(load->progress, SceneLoad::kBuilt);
    EXPECT_TRUE(old && trace.empty());

    load->allowActivation = true;
    RunFrames(1);
    EXPECT_EQ(trace, "AE");
    // The old scene's probe goes when the new scene takes over, but one obtained through
    // Scene::Service survives the change.
    EXPECT_TRUE(!old && kept);
}

}  // namespace
