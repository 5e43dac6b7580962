#pragma once

#include "engine/core/Rect.h"

/// The logical screen, in layout units with the origin at its centre. A window of another shape gets bars around it.
///
/// A point on the screen is also a point of the world for every camera that has not moved or zoomed.
namespace Screen {

inline constexpr float kWidth = 480;
inline constexpr float kOrdinaryHeight = 854;

/// Chooses the height that suits a device of this many pixels: 854, or up to 1056 for a tall one.
void SetDeviceSize(int width, int height);

Vec2 Size();
Rect Bounds();
/// Height over width.
float AspectRatio();
bool IsTall();

}  // namespace Screen
