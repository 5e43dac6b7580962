#pragma once

#include <deque>
#include <set>
#include <variant>

#include "engine/input/Input.h"
#include "engine/input/TouchRouter.h"
#include "engine/scene/Component.h"

/// The state behind the functions of `Input`: the events that wait, and what this frame's have made of things.
class InputState : public Component {
public:
    struct FingerEvent {
        Touch::Phase phase;
        int finger;
        Vec2 position;
    };
    struct WheelEvent {
        Vec2 notches;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct TextEvent {
        std::string text;
        bool finished;
    };
    using Event = std::variant<FingerEvent, WheelEvent, KeyEvent, TextEvent>;

    static InputState& Instance();

    void BeginFrame();
    /// The touch that acts as the pointer, if it is down or has just lifted.
    const Touch* PointerTouch() const;

    std::deque<Event> waiting;
    std::vector<Touch> touches;
    Vec2 pointer;
    Vec2 wheel;
    std::set<Key> heldKeys;
    std::optional<KeyEvent> keyEvent;
    std::string typed;
    std::string composition;
    std::optional<Rect> textField;

private:
    void Awake() override;

    // Each returns false for an event that must wait for the next frame.
    bool Apply(const FingerEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    void ApplyToIdleFinger(const FingerEvent& event);

    std::optional<int> m_nPointerFinger;
    bool m_bHovering = false;
    TouchRouter m_hRouter;
};
