#include "engine/input/InputState.h"

#include "engine/scene/Scene.h"

namespace {

// Empty in a scene that never asks for input, which then pays nothing for it.
Ref<InputState> current;

const bool kHooked = Scene::AddFrameHook([] {
    if (current) current->BeginFrame();
});

}  // namespace

InputState& InputState::Instance() {
    return Scene::Service<InputState>();
}

void InputState::Awake() {
    current = this;
}

void InputState::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    if (!PointerTouch()) m_nPointerFinger.reset();
    for (Touch& touch : touches) touch.phase = Touch::Phase::Held;
    wheel = {};
    keyEvent.reset();
    typed.clear();
    m_bHovering = false;

    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!waiting.empty() && std::visit(apply, waiting.front())) waiting.pop_front();

    if (const Touch* touch = PointerTouch()) pointer = touch->position;
    if (m_bHovering) m_hRouter.Hover(pointer);
    for (const Touch& touch : touches) m_hRouter.Follow(touch);
}

const Touch* InputState::PointerTouch() const {
    const auto found =
        std::ranges::find_if(touches, [this](const Touch& touch) { return touch.finger == m_nPointerFinger; });
    return found != touches.end() ? &*found : nullptr;
}

bool InputState::Apply(const FingerEvent& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        ApplyToIdleFinger(event);
        return true;
    }
    if (touch->phase != Touch::Phase::Held) return false;
    touch->position = event.position;
    if (event.phase == Touch::Phase::Ended) touch->phase = event.phase;
    return true;
}

void InputState::ApplyToIdleFinger(const FingerEvent& event) {
    if (event.phase == Touch::Phase::Began) {
        if (!m_nPointerFinger) m_nPointerFinger = event.finger;
        touches.push_back({event.finger, event.phase, event.position, event.position});
    } else if (event.phase == Touch::Phase::Held && touches.empty()) {
        pointer = event.position;
        m_bHovering = true;
    }
}

bool InputState::Apply(const WheelEvent& event) {
    wheel += event.notches;
    return true;
}

// One key a frame, and never together with text, keeps fast typing in its order.
bool InputState::Apply(const KeyEvent& event) {
    if (keyEvent || !typed.empty()) return false;
    keyEvent = event;
    if (event.down) {
        heldKeys.insert(event.key);
    } else {
        heldKeys.erase(event.key);
    }
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    if (keyEvent) return false;
    if (event.finished) typed += event.text;
    composition = event.finished ? std::string() : event.text;
    return true;
}
