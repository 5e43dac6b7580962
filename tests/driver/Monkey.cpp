/*
 * Plays random steps on the running game: back keys, taps, drags and holds, each followed by a
 * short random pause. Its choices come from its own generator, seeded from the journey's options,
 * so the same seed makes the same draws. Two kinds of trouble are treated differently: a failure
 * thrown during a step ends the run at once with the step's number, while dead buttons and
 * held-finger faults are gathered and thrown together after the last step.
 */
#include "tests/driver/Monkey.h"

#include <fmt/ranges.h>

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "tests/driver/Journey.h"
#include "tests/driver/ScreenReport.h"
#include "tests/driver/TapWatch.h"

namespace {

// Out of a hundred steps; the rest are taps on something that takes touches.
constexpr int kBackKeys = 8;
constexpr int kDrags = 10;
constexpr int kHolds = 5;
constexpr int kStrayTaps = 7;

constexpr int kTriesToFindTouchable = 40;
// About 80 back keys and 700 taps on what takes touches. Over long runs no window has held the monkey for much more
// than a hundred steps.
constexpr int kStepsWithoutWayOut = 1000;
// How often the game and its server are brought to agree and compared, so that a disagreement is found near its cause.
constexpr int kStepsBetweenSettling = 1000;
constexpr int kLossyOneIn = 10;
constexpr int kSpoiledOneIn = 5;
constexpr float kLongestPause = 0.6f;
constexpr float kHoldSeconds = 0.6f;

}  // namespace

Monkey::Monkey(Journey& journey) : m_hJourney(journey), m_hFinger(journey), m_hRandom(journey.Options().seed) {}

void Monkey::Play(int steps, Mishaps mishaps) {
    Stage& stage = m_hJourney.GetStage();
    const auto settle = [&] {
        if (m_hJourney.HasStarted()) stage.Settle();
    };
    // Draws a new seed at each call, so that the mishaps after a settling do not repeat those
    // before it.
    const auto goAstray = [&] {
        if (mishaps.lossy) stage.LoseAtRandom(kLossyOneIn, m_hRandom.Next());
        if (mishaps.spoiled) stage.SpoilAtRandom(kSpoiledOneIn, m_hRandom.Next());
    };
    goAstray();
    std::string windows = ScreenReport::Windows();
    for (int step = 1, sameSince = 1; step <= steps; ++step) {
        try {
            Act(step);
            // The last step turns both mishaps off before settling and does not turn them on
            // again, so what follows the monkey meets none from here.
            if (step == steps) {
                stage.LoseAtRandom(0, 0);
                stage.SpoilAtRandom(0, 0);
                settle();
            } else if (step % kStepsBetweenSettling == 0) {
                settle();
                goAstray();
            }
            // Mostly short, so that touches also land while windows open and replies are due.
            m_hJourney.Sleep(kLongestPause * m_hRandom.Value() * m_hRandom.Value());
            // `sameSince` is the step at which the windows last changed: if that was step 250, the
            // run fails at step 1250.
            if (std::string now = ScreenReport::Windows(); now != windows) {
                windows = std::move(now);
                sameSince = step;
            } else if (step - sameSince >= kStepsWithoutWayOut) {
                throw JourneyFailure(fmt::format("no way out of '{}': it has stayed for {} steps, whatever was touched",
                                                 windows, kStepsWithoutWayOut));
            }
        } catch (const JourneyFailure& failure) {
            throw JourneyFailure(fmt::format("monkey step {} (--verbose lists them): {}", step, failure.what()));
        }
    }
    if (!m_hFaults.empty()) {
        throw JourneyFailure(
            fmt::format("the monkey found {} faults:\n    {}", m_hFaults.size(), fmt::join(m_hFaults, "\n    ")));
    }
}

void Monkey::Note(int step, const std::string& fault) {
    fmt::print(stderr, "Monkey step {}: {}\n", step, fault);
    // Each occurrence is printed with its step, but a repeated fault is listed once.
    if (std::ranges::find(m_hFaults, fault) == m_hFaults.end()) m_hFaults.push_back(fault);
}

void Monkey::Act(int step) {
    // Each kind's share is taken off the roll in turn. Of 0 to 99, 0-7 is the back key, 8-14 a
    // stray tap, 15-24 a drag, 25-29 a hold and the rest a tap on a touch area. A draw of 27
    // becomes 19, then 12, which is past the ten drags and so a hold.
    int roll = m_hRandom.Range(0, 100) - kBackKeys;
    if (roll < 0) {
        Log::Info("Monkey: back");
        Input::Inject::KeyDown(Key::Back);
        Input::Inject::KeyUp(Key::Back);
        return;
    }
    roll -= kStrayTaps;
    const Vec2 point = roll < 0 ? AnyPoint() : AnyTouchablePoint();
    const Ref<TouchArea> area = TouchArea::At(point);
    Log::Info("Monkey: {:.0f},{:.0f} {}", point.x, point.y, area ? ScreenReport::Path(area->GetNode()) : "");
    if (roll < 0 || roll >= kDrags + kHolds) {
        std::optional<TapWatch> watch = TapWatch::Before(m_hJourney, point);
        // The watch does its own tapping, so exactly one tap is made on either path.
        if (!watch) return m_hFinger.Tap(point);
        if (const std::string dead = watch->Tap(); !dead.empty()) Note(step, dead + " looks live and did nothing");
        return;
    }
    if (roll < kDrags) return m_hFinger.Drag(point, AnyPoint(), Finger::Ending::Flick);
    for (const std::string& fault : m_hFinger.Hold(point, kHoldSeconds)) Note(step, fault);
}

Vec2 Monkey::AnyPoint() {
    const Rect screen = Screen::Bounds();
    const float x = m_hRandom.Range(screen.min.x, screen.max.x);
    return {x, m_hRandom.Range(screen.min.y, screen.max.y)};
}

// Collects the screen centres of the touch areas in the draw order and picks among them at random.
// A pick counts only if a touch there would reach that very area, which rules out those covered by
// something else. With no areas, or after too many covered picks, any point on the screen will do.
Vec2 Monkey::AnyTouchablePoint() {
    std::vector<std::pair<TouchArea*, Vec2>> areas;
    const DrawOrder order;
    for (const DrawOrder::Entry& entry : order.Entries()) {
        auto* area = dynamic_cast<TouchArea*>(entry.item);
        if (area) areas.emplace_back(area, entry.placement.toScreen.Apply(area->Center()));
    }
    for (int tries = 0; tries < kTriesToFindTouchable && !areas.empty(); ++tries) {
        const auto [area, point] = areas[m_hRandom.Range(0, Count(areas))];
        if (TouchArea::At(point).Get() == area) return point;
    }
    return AnyPoint();
}
