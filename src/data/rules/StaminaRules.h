#pragma once

#include <cstdint>

/// How stamina refills. The carrot storage, a store package, doubles the cap and fixes the period.
namespace StaminaRules {

constexpr int kStoragePeriod = 900;

constexpr int Cap(int maxStrength, bool hasStorage) {
    return hasStorage ? maxStrength * 2 : maxStrength;
}

/// Seconds for one point.
constexpr int Period(int interval, bool hasStorage) {
    return hasStorage ? kStoragePeriod : interval;
}

/// 0 in the very second in which a point is due. The period must be positive.
constexpr int64_t SecondsToNextPoint(int64_t refillStart, int64_t now, int period) {
    const int64_t intoPeriod = (now - refillStart) % period;
    return intoPeriod == 0 ? 0 : period - intoPeriod;
}

}  // namespace StaminaRules
