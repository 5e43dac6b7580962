#pragma once

#include "engine/core/Color.h"

/// The colours of the four difficulty grades.
namespace StageColor {

constexpr Color LEVEL1 = Color::FromBytes(215, 255, 33);
constexpr Color LEVEL2 = Color::FromBytes(33, 255, 248);
constexpr Color LEVEL3 = Color::FromBytes(206, 33, 255);
constexpr Color LEVEL4 = Color::FromBytes(255, 47, 33);

/// White for anything else, such as the 0 of a stage that was never played.
constexpr Color GetColor(int grade) {
    switch (grade) {
        case 1: return LEVEL1;
        case 2: return LEVEL2;
        case 3: return LEVEL3;
        case 4: return LEVEL4;
        default: return Color::White;
    }
}

}  // namespace StageColor
