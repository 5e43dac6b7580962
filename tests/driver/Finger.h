#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/driver/Target.h"

class Journey;

/// Touches the screen as a player would, letting the frames pass that each gesture takes.
class Finger {
public:
    enum class Ending { Rest, Flick };

    explicit Finger(Journey& journey) : m_hJourney(journey) {}

    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();

    void Tap(Vec2 point);
    /// What the stage finds wrong with what the held finger shows, just before it lifts.
    [[nodiscard]] std::vector<std::string> Hold(Vec2 point, float seconds);
    void Drag(Vec2 from, Vec2 to, Ending ending = Ending::Rest);

    /// Waits until the target is still and uncovered, dragging its list if need be, and gives the point to touch.
    Vec2 Aim(const Target& target, float patience);
    /// One try at that, which takes a frame or a drag. Where it fails, `obstacle` says why.
    std::optional<Vec2> TryAim(const Target& target, std::string& obstacle);

private:
    void DragIntoView(const Sighting& sighting);

    Journey& m_hJourney;
};
