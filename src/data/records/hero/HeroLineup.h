#pragma once

#include <array>

#include "engine/core/Text.h"

/// Six hero serials by position; "0" is an empty position.
struct HeroLineup {
    static constexpr int kSize = 6;

    Text hr_sid1, hr_sid2, hr_sid3, hr_sid4, hr_sid5, hr_sid6;

    std::array<Text*, kSize> Slots() { return {&hr_sid1, &hr_sid2, &hr_sid3, &hr_sid4, &hr_sid5, &hr_sid6}; }
    std::array<const Text*, kSize> Slots() const {
        return {&hr_sid1, &hr_sid2, &hr_sid3, &hr_sid4, &hr_sid5, &hr_sid6};
    }
};
