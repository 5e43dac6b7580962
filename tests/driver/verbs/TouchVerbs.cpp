// The verbs of the finger.

#include <fmt/ranges.h>
#include "tests/driver/Finger.h"

#include "tests/driver/Journey.h"
#include "tests/driver/TapWatch.h"

namespace {

constexpr float kHoldSeconds = 1;
constexpr float kPauseBetweenTaps = 0.2f;
constexpr float kLongPatience = 120;
// The share of the view that one drag of Scroll crosses, half of it on either side of the centre.
constexpr float kScrollShare = 0.6f;

Vec2 AimAtNext(Journey& journey, Step& step) {
    return Finger(journey).Aim(Target(step), step.Patience(Journey::kPatience));
}

/// Where a moving finger should go: the target need not be reachable, since the finger is already down.
Vec2 PlaceOfNext(Journey& journey, Step& step) {
    const Target target(step);
    journey.WaitUntilClear(step.Patience(Journey::kPatience),
                           [&] { return target.Find().empty() ? target.Describe() + " is not showing" : ""; });
    // Looked up afresh after the wait, so the place is the current one; of several matches the
    // first counts.
    return target.Find().front().bounds.Center();
}

/// Fails if the target looks live and the tap does nothing that shows.
void TapOnce(Journey& journey, Finger& finger, const Target& target, float patience) {
    // Watching has to begin before the tap, since the watch judges the tap by what changes after
    // it.
    std::optional<TapWatch> watch = TapWatch::Before(journey, finger.Aim(target, patience));
    // While it was watched, the target may have gone or been covered.
    if (!watch) return finger.Tap(finger.Aim(target, patience));
    // The watch does the tapping itself. It answers with an empty text when something came of it,
    // and otherwise with the words that open the failure.
    if (const std::string dead = watch->Tap(); !dead.empty()) {
        throw JourneyFailure(
            fmt::format("{} looks live, but tapping it did nothing that shows: no request, window, "
                        "page, change on the screen, sound or message",
                        dead));
    }
}

// Without "until" this is a single watched tap. With it, the target is tapped again and again
// until the goal shows, or with "until no" until it is gone, and these taps are not checked for an
// effect.
void Tap(Journey& journey, Step& step) {
    Finger finger(journey);
    const Target target(step);
    if (!step.Accept("until")) return TapOnce(journey, finger, target, step.Patience(Journey::kPatience));

    const bool untilGone = step.Accept("no");
    const Target goal(step);
    // For "until no" the goal is met when nothing matches, otherwise when something does.
    const auto isDone = [&] { return goal.Find().empty() == untilGone; };
    journey.WaitUntilClear(step.Patience(kLongPatience), [&]() -> std::string {
        // A goal that is met from the start means no tap at all.
        if (isDone()) return {};
        std::string obstacle;
        // The goal is checked again after aiming, so that a screen which has just reached it gets
        // no further tap.
        if (const std::optional<Vec2> point = finger.TryAim(target, obstacle); point && !isDone()) {
            finger.Tap(*point);
            journey.Sleep(kPauseBetweenTaps);
        }
        // Given back after a tap as well: whether that tap met the goal is judged at the start of
        // the next round.
        return goal.Describe() + (untilGone ? " is still showing; " : " is not showing; ") + obstacle;
    });
}

void Hold(Journey& journey, Step& step) {
    const Vec2 point = AimAtNext(journey, step);
    const std::vector<std::string> faults =
        Finger(journey).Hold(point, step.Accept("for") ? step.Number() : kHoldSeconds);
    if (!faults.empty()) throw JourneyFailure(fmt::format("{}", fmt::join(faults, "\n  ")));
}

// Both ends are known before the finger goes down. "by" takes an offset, so (100, 200) by (0, 50)
// ends at (100, 250); "to" takes a target, which has to show but need not be reachable.
void Drag(Journey& journey, Step& step, Finger::Ending ending) {
    const Vec2 from = AimAtNext(journey, step);
    if (step.Accept("by")) return Finger(journey).Drag(from, from + step.Point(), ending);
    step.Require("to");
    Finger(journey).Drag(from, PlaceOfNext(journey, step), ending);
}

// Screen y grows upwards, so up is +1.
Vec2 ReadDirection(Step& step) {
    if (step.Accept("up")) return {0, 1};
    if (step.Accept("left")) return {-1, 0};
    if (step.Accept("right")) return {1, 0};
    step.Require("down");
    return {0, -1};
}

void Scroll(Journey& journey, Step& step) {
    const Target list(step);
    const Vec2 direction = ReadDirection(step);
    step.Require("until");
    const Target goal(step);
    journey.WaitUntilClear(step.Patience(kLongPatience), [&]() -> std::string {
        // all_of holds for an empty list, so a goal that is not found at all keeps the scrolling
        // going too. One sighting that is not scrolled away ends it.
        if (!std::ranges::all_of(goal.Find(), &Sighting::IsScrolledAway)) return {};
        const std::vector<Sighting> lists = list.Find();
        if (lists.empty()) return list.Describe() + " is not showing";

        // The content of a clipping panel may reach beyond what the panel shows, so the drag keeps
        // to the clip.
        const Rect view = lists.front().isInClippingPanel ? lists.front().clip : lists.front().bounds;
        // The finger moves against the direction asked for. To scroll up in a view 400 high, it
        // goes from 120 above the centre to 120 below it.
        const Vec2 half = view.Size() * direction * (kScrollShare / 2);
        Finger(journey).Drag(view.Center() + half, view.Center() - half);
        return goal.Describe() + " has not come into view";
    });
}

const Verb kTap("tap", Tap);
const Verb kHold("hold", Hold);
const Verb kScroll("scroll", Scroll);
const Verb kDrag("drag", [](Journey& journey, Step& step) { Drag(journey, step, Finger::Ending::Rest); });
const Verb kFlick("flick", [](Journey& journey, Step& step) { Drag(journey, step, Finger::Ending::Flick); });
// Press, move and release are separate steps, each with a Finger of its own, so the touch has to
// outlive that object.
const Verb kPress("press", [](Journey& journey, Step& step) { Finger(journey).Press(AimAtNext(journey, step)); });
const Verb kMove("move", [](Journey& journey, Step& step) { Finger(journey).MoveTo(PlaceOfNext(journey, step)); });
const Verb kRelease("release", [](Journey& journey, Step&) { Finger(journey).Release(); });

}  // namespace
