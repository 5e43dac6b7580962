/*
 * Turns gestures into injected pointer input, playing journey frames between the parts so that the
 * game sees each one. A gesture is a press, moves and a release, in that order, and the pointer's
 * place is kept by Input, not here. Aim repeats TryAim until it yields a point; a try that finds
 * its target scrolled away drags the list once and leaves the next try to look again.
 */
#include "tests/driver/Finger.h"

#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "tests/driver/Journey.h"
#include "tests/driver/ScreenReport.h"

namespace {

constexpr int kFramesOfMove = 8;
// Lists measure a flick over the last fifth of a second, sampled as often.
constexpr float kRestSeconds = 0.45f;
// In a frame. A bobbing icon counts as still, a sliding window does not.
constexpr float kStillDistance = 1.5f;
// Of a list's size: from its middle, such a drag stays inside it.
constexpr float kLongestScroll = 0.45f;

}  // namespace

void Finger::Press(Vec2 point) {
    Input::Inject::Press(point);
    m_hJourney.Frame();
}

// The start is read once, so the steps are even: an eighth of the way after the first frame,
// exactly `point` after the eighth.
void Finger::MoveTo(Vec2 point) {
    const Vec2 from = Input::PointerPosition();
    for (int frame = 1; frame <= kFramesOfMove; ++frame) {
        Input::Inject::Move(Lerp(from, point, static_cast<float>(frame) / kFramesOfMove));
        m_hJourney.Frame();
    }
}

void Finger::Release() {
    Input::Inject::Release(Input::PointerPosition());
    m_hJourney.Frame();
    m_hJourney.Frame();
}

void Finger::Tap(Vec2 point) {
    Press(point);
    m_hJourney.Frame();
    Release();
}

std::vector<std::string> Finger::Hold(Vec2 point, float seconds) {
    Press(point);
    m_hJourney.Sleep(seconds);
    // Asked before Release, since what the held finger shows may go when it lifts.
    std::vector<std::string> faults = m_hJourney.GetStage().HeldFaults();
    Release();
    return faults;
}

void Finger::Drag(Vec2 from, Vec2 to, Ending ending) {
    Press(from);
    MoveTo(to);
    if (ending == Ending::Rest) m_hJourney.Sleep(kRestSeconds);
    Release();
}

Vec2 Finger::Aim(const Target& target, float patience) {
    std::optional<Vec2> point;
    m_hJourney.WaitUntilClear(patience, [&] {
        std::string obstacle;
        point = TryAim(target, obstacle);
        return obstacle;
    });
    // Holds a value here: each failing path of TryAim writes an obstacle, so the wait ends only on
    // a try that gave a point.
    return *point;
}

std::optional<Vec2> Finger::TryAim(const Target& target, std::string& obstacle) {
    const std::vector<Sighting> before = target.Find();
    m_hJourney.Frame();
    std::vector<Sighting> still = target.Find();
    const bool isShowing = !still.empty();
    // Drops what was not there a frame ago as well as what moved; `isShowing` was taken before, to
    // tell the two messages apart.
    std::erase_if(still, [&](const Sighting& now) {
        const auto earlier = std::ranges::find(before, now.node, &Sighting::node);
        return earlier == before.end() || Distance(earlier->bounds.Center(), now.bounds.Center()) > kStillDistance;
    });
    for (const Sighting& sighting : still) {
        if (const std::optional<Vec2> point = sighting.ReachablePoint()) return point;
    }

    obstacle = target.Describe();
    if (still.empty()) {
        obstacle += isShowing ? " keeps moving" : " is not showing";
    } else if (std::ranges::all_of(still, &Sighting::IsScrolledAway)) {
        obstacle += " is out of sight";
        // A drag begins with a press of its own, so it must not cut into a touch already under
        // way.
        if (!Input::IsPointerHeld()) DragIntoView(still.front());
    } else {
        const Ref<TouchArea> cover = TouchArea::At(still.front().bounds.Center());
        obstacle += cover ? " is covered by " + ScreenReport::Path(cover->GetNode()) : " takes no touches";
    }
    return std::nullopt;
}

void Finger::DragIntoView(const Sighting& sighting) {
    if (sighting.clip.IsEmpty()) return;
    const Vec2 middle = sighting.clip.Center();
    const Vec2 way = middle - sighting.bounds.Center();
    const Vec2 longest = sighting.clip.Size() * kLongestScroll;
    // Distances are weighed against the clip's size: 100 across and 120 down in a clip of 200 by
    // 600 gives 1.11 against 0.44, so sideways.
    const bool isSideways = std::abs(way.x) / longest.x > std::abs(way.y) / longest.y;
    const Vec2 drag = isSideways ? Vec2(std::copysign(longest.x, way.x), 0) : Vec2(0, std::copysign(longest.y, way.y));
    Drag(middle, middle + drag);
}
