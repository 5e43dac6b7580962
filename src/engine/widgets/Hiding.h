#pragma once

#include <vector>

#include "engine/draw/DrawOrder.h"

/// The points, about two layout units apart, at which what hides a rect on the screen is looked for.
std::vector<Vec2> PointsOf(const Rect& rect);

/// Which of the points of `rect` on the screen the picture that `entry` draws hides: those beneath its pixels where
/// they are near enough opaque. Empty where it hides none, as anything but a plain picture does.
std::vector<bool> HiddenAt(const DrawOrder::Entry& entry, const Rect& rect);

/// How much of `rect` the picture hides.
float HiddenShare(const DrawOrder::Entry& entry, const Rect& rect);

/// Whether so much of `points` is hidden that what lies there is out of sight: a few points at the edge of a rounded
/// picture, or of a text that it all but covers, may still show.
bool IsWhollyHidden(const std::vector<bool>& hidden);

/// Whether the picture hides the whole of `rect`.
bool Hides(const DrawOrder::Entry& entry, const Rect& rect);
