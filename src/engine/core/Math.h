#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>

/// Layout units in one world unit; a camera of half-height 1.779 shows the 854-unit screen.
inline constexpr float kWorldUnit = 240.0f;
inline constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

/// Truncates towards zero. NaN gives 0 and a value out of range the nearest limit.
template <typename Integer>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

constexpr int ToInt32(double value) {
    return Truncate<int>(value);
}

constexpr int64_t ToInt64(double value) {
    return Truncate<int64_t>(value);
}

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

/// The factor is clamped to 0..1. Serves numbers, points and colours.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

/// Never overshoots.
constexpr float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

/// The size of a container as the signed number that game arithmetic uses.
template <typename Container>
constexpr int Count(const Container& items) {
    return static_cast<int>(std::size(items));
}

template <typename Container>
constexpr bool HasIndex(const Container& items, int64_t index) {
    return index >= 0 && index < Count(items);
}
