#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "data/enums/eGameType.h"

/// The arena's leagues, and what its chests hold and cost.
namespace ArenaRules {

/// From this league on, a deck needs all six heroes.
constexpr int kFullDeckLeague = 6;
constexpr int kChestKey = 10902;
constexpr int kSecondsPerKey = 3600;
constexpr int kTopChestGrade = 5;

/// The points at which a league ends.
constexpr int PointLimit(int league) {
    constexpr int kLimits[] = {300, 600, 900, 1200, 1500, 1800, 2200, 2600, 3000, 3500, 4000};
    return league >= 1 && league <= static_cast<int>(std::size(kLimits)) ? kLimits[league - 1] : 1'000'000;
}

/// The points at which a league begins.
constexpr int PointFloor(int league) {
    return league > 1 ? PointLimit(league - 1) : 0;
}

constexpr int ChestSlots(eGameType arena) {
    return arena == eGameType::MainPVP ? 4 : 1;
}

/// Each grade holds twice as much as the one below.
constexpr int64_t ChestFactor(int grade) {
    return grade < 1 ? 0 : int64_t{1} << std::min(grade - 1, 30);
}

constexpr int64_t ChestCoins(int league, int grade) {
    return (200 * int64_t{league} + 800) * ChestFactor(grade);
}

constexpr int64_t ChestMoonstones(int league, int grade) {
    return std::max<int64_t>(3, league * ChestFactor(grade) / 2);
}

/// A moonstone for every five minutes begun.
constexpr int OpenNowPrice(int secondsLeft) {
    return std::max(1, (secondsLeft + 299) / 300);
}

}  // namespace ArenaRules
