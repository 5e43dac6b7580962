#pragma once

#include <map>
#include <optional>

#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"

/// Turns what each finger does into the events of the touch areas under it.
class TouchRouter {
public:
    /// Once a frame for each touch.
    void Follow(const Touch& touch);
    void Hover(Vec2 position);

private:
    struct Gesture {
        Ref<TouchArea> pressed;
        Ref<TouchArea> under;
        /// Where the pressed area lay on the screen as the finger came down, before its press could shrink it.
        std::optional<Rect> pressedBounds;
        Vec2 position;
        double startTime = 0;
        bool dragging = false;
        bool longPressed = false;
    };

    static Gesture Begin(const Touch& touch);
    static void Drag(Gesture& gesture, const Touch& touch);
    static void Hold(Gesture& gesture);
    static void End(const Gesture& gesture, const Touch& touch);
    /// Whether the area found at a point is none, or one that the pressed area lies on: one drawn before it, as a list
    /// under its cells or a backdrop under the buttons that stand on it.
    static bool LiesBeneath(const Ref<TouchArea>& found, const TouchArea& area);

    std::map<int, Gesture> m_hGestures;
    Ref<TouchArea> m_hHovered;
};
