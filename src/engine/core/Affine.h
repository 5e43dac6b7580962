#pragma once

#include "engine/core/Rect.h"

/// A 2D transform: where the two axes and the origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2(1, 0) : Vec2::FromAngle(degrees);
        return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
    }

    constexpr Vec2 ApplyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToDirection(point) + origin; }

    /// The upright bounds of the transformed rectangle.
    constexpr Rect Apply(const Rect& rect) const {
        Rect bounds{Apply(rect.min), Apply(rect.min)};
        for (const Vec2 corner : {rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            bounds = bounds.Union({Apply(corner), Apply(corner)});
        }
        return bounds;
    }

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
    }

    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A transform scaled to nothing has no inverse; only its move is undone.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {.origin = -origin};
        Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
        inverse.origin = -inverse.ApplyToDirection(origin);
        return inverse;
    }
};
