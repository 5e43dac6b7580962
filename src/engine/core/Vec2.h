/*
 * Does plane arithmetic on pairs of floats, by value, so that no operator but the assigning ones
 * changes its operands. Angles are in degrees on the outside and turned into radians only for the
 * trigonometric calls.
 */
#pragma once

#include "engine/core/Math.h"

/// A point, size or direction in layout units; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Takes integers and floats in any mix and casts both, so that a braced pair such as {1, 2.5}
    // is no narrowing error.
    template <typename X, typename Y>
        requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies side by side and is no dot product: (2, 3) * (4, 5) is (8, 15).
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2& other) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // A vector of length 0 has no direction and stays (0, 0) instead of being divided by zero.
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2(); }
    /// Degrees anticlockwise from the x axis.
    float Angle() const { return std::atan2(y, x) / kDegreesToRadians; }

    static Vec2 FromAngle(float degrees) {
        return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
    }
};

inline float Distance(Vec2 from, Vec2 to) {
    return (to - from).Length();
}

/// Never overshoots.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    // The test also covers equal points. From (0, 0) to (3, 4) with a step of 2, the distance of 5
    // is too far, so the result is (1.2, 1.6).
    return Distance(from, to) <= maxStep ? to : from + (to - from).Normalized() * maxStep;
}
