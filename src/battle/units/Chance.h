#pragma once

#include "engine/core/Random.h"

/// The dice of a battle.
namespace Chance {

/// From 0 to 9999: hundredths of a percent.
inline int Roll() {
    return Random::Game().Range(0, 10000);
}

/// Always draws, even when the outcome is certain.
inline bool Percent(float percent) {
    return percent * 100 > static_cast<float>(Roll());
}

/// As `Percent`, but a chance below a tenth of a percent never fires and draws nothing.
inline bool Proc(float percent) {
    return percent >= 0.1f && Percent(percent);
}

}  // namespace Chance
