/*
 * Holds a colour as four floats, with builders from bytes and packed hex, channel-wise arithmetic
 * and named constants. The arithmetic treats alpha like the other channels and clamps nothing, so
 * a sum may exceed 1 and a difference may be negative. These operators are what Lerp needs to
 * blend two colours.
 */
#pragma once

#include <cstdint>

/// A colour with channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// From 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb) {
        // Shifts, then masks: for 0xFF8000, byte(8) gives 0x80, which is 128. Alpha is left at
        // 255.
        const auto byte = [rgb](int shift) { return static_cast<int>(rgb >> shift & 0xFF); };
        return FromBytes(byte(16), byte(8), byte(0));
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color& other) const = default;

    // Only declared here, since Color is still incomplete inside its own body; the constexpr
    // values follow below.
    static const Color White, Black, Gray, Clear, Red, Green, Blue, Yellow, Cyan, Magenta;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 1, 0, 1};
inline constexpr Color Color::Cyan{0, 1, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1, 1};
