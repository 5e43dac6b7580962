#pragma once

#include "engine/core/Color.h"

/// White for what is on, grey for what is off.
constexpr Color EnabledTint(bool enabled) {
    return enabled ? Color::White : Color{0.7f, 0.7f, 0.7f, 1};
}
