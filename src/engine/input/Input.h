#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Rect.h"

/// `Back` is Escape on a keyboard.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab, Space, M, S };

/// One finger on the screen; the left mouse button counts as finger 0.
struct Touch {
    enum class Phase { Began, Held, Ended };

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    Vec2 start;
};

/// What the player is doing in this frame, whatever lies under the pointer. Positions are on the `Screen`.
namespace Input {

// The pointer is the first finger down, or the mouse.
Vec2 PointerPosition();
bool IsPointerHeld();
/// True for the one frame in which it happened.
bool WasPointerPressed();
bool WasPointerReleased();
/// In the order they came down; a finger that lifts stays for one more frame.
const std::vector<Touch>& Touches();
int TouchCount();
/// Notches turned in this frame; positive is away from the player.
Vec2 Wheel();

bool IsKeyHeld(Key key);
/// Also true for each repeat of a held key.
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);

/// What was typed or pasted in this frame.
const std::string& TypedText();
/// What the input method is still putting together.
const std::string& Composition();
/// Turns the input method on, beside this part of the screen.
void StartTextInput(const Rect& field);
void StopTextInput();
std::optional<Rect> TextInputField();

/// How the window, a test or a script feeds input in. It takes effect from the next frame on, in order, and spread
/// over as many frames as it takes for polling to see every press, release and key.
namespace Inject {

void Press(Vec2 position, int finger = 0);
void Move(Vec2 position, int finger = 0);
void Release(Vec2 position, int finger = 0);
void Wheel(Vec2 notches);
void KeyDown(Key key);
void KeyUp(Key key);
void Type(std::string text);
void Compose(std::string text);
/// Whether some of it is still waiting for its frame.
bool IsPending();

}  // namespace Inject

}  // namespace Input
