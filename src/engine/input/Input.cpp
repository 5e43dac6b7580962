#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace {

InputState& State() {
    return InputState::Instance();
}

bool IsPointerIn(Touch::Phase phase) {
    const Touch* touch = State().PointerTouch();
    return touch && touch->phase == phase;
}

bool DidKeyGo(Key key, bool down) {
    const auto& event = State().keyEvent;
    return event && event->key == key && event->down == down;
}

void Queue(InputState::Event event) {
    State().waiting.push_back(std::move(event));
}

}  // namespace

namespace Input {

Vec2 PointerPosition() {
    return State().pointer;
}

bool IsPointerHeld() {
    return IsPointerIn(Touch::Phase::Began) || IsPointerIn(Touch::Phase::Held);
}

bool WasPointerPressed() {
    return IsPointerIn(Touch::Phase::Began);
}

bool WasPointerReleased() {
    return IsPointerIn(Touch::Phase::Ended);
}

const std::vector<Touch>& Touches() {
    return State().touches;
}

int TouchCount() {
    return Count(Touches());
}

Vec2 Wheel() {
    return State().wheel;
}

bool IsKeyHeld(Key key) {
    return State().heldKeys.contains(key);
}

bool WasKeyPressed(Key key) {
    return DidKeyGo(key, true);
}

bool WasKeyReleased(Key key) {
    return DidKeyGo(key, false);
}

const std::string& TypedText() {
    return State().typed;
}

const std::string& Composition() {
    return State().composition;
}

void StartTextInput(const Rect& field) {
    State().textField = field;
}

void StopTextInput() {
    State().textField.reset();
    State().composition.clear();
}

std::optional<Rect> TextInputField() {
    return State().textField;
}

void Inject::Press(Vec2 position, int finger) {
    Queue(InputState::FingerEvent{Touch::Phase::Began, finger, position});
}

void Inject::Move(Vec2 position, int finger) {
    Queue(InputState::FingerEvent{Touch::Phase::Held, finger, position});
}

void Inject::Release(Vec2 position, int finger) {
    Queue(InputState::FingerEvent{Touch::Phase::Ended, finger, position});
}

void Inject::Wheel(Vec2 notches) {
    Queue(InputState::WheelEvent{notches});
}

void Inject::KeyDown(Key key) {
    Queue(InputState::KeyEvent{key, true});
}

void Inject::KeyUp(Key key) {
    Queue(InputState::KeyEvent{key, false});
}

void Inject::Type(std::string text) {
    Queue(InputState::TextEvent{std::move(text), true});
}

void Inject::Compose(std::string text) {
    Queue(InputState::TextEvent{std::move(text), false});
}

bool Inject::IsPending() {
    return !State().waiting.empty();
}

}  // namespace Input
