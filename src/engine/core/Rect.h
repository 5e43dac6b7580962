/*
 * Describes a rectangle by two corners whose order is not checked; crossed or touching corners
 * simply count as empty.
 */
#pragma once

#include "engine/core/Vec2.h"

/// An upright rectangle from its lower left to its upper right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Edges count as inside, so neighbours sharing an edge both contain its points.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    // Rectangles that do not meet give crossed corners, which IsEmpty reports: 0..1 and 2..3 give
    // min 2, max 1.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    // Empty rectangles still stretch the result; Affine relies on this to gather single points.
    constexpr Rect Union(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect& other) const = default;
};
