#pragma once

#include "engine/draw/Screen.h"

/// The logical screen as the screens ask about it. It is never squeezed: a window of another shape gets bars.
namespace CameraClipping {

/// The screen is at least 1.9 times as high as it is wide.
inline bool WIDE_MODE() {
    return Screen::IsTall();
}

inline float SCREEN_WIDTH() {
    return Screen::Size().x;
}

inline float SCREEN_HEIGHT() {
    return Screen::Size().y;
}

/// The left corners of the screen.
inline Vec2 GetTopPosition() {
    return {Screen::Bounds().min.x, Screen::Bounds().max.y};
}

inline Vec2 GetBottomPosition() {
    return Screen::Bounds().min;
}

}  // namespace CameraClipping
