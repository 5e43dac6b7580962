#pragma once

#include <cstdint>

#include "engine/core/Color.h"

/// The tints of the item windows, all made for dark ground or outlined text.
namespace ItemColors {

constexpr Color kGood = Color::FromRgb(0x8CF05A);
constexpr Color kBad = Color::FromRgb(0xFF6E64);
constexpr Color kFaded = Color::FromRgb(0x9098B4);

constexpr Color OfAmount(int64_t amount) {
    return amount < 1 ? kFaded : Color::White;
}

}  // namespace ItemColors
