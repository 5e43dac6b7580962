#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"

/// The figures that shape a battle as a whole.
namespace BattleRules {

/// Hits grow stronger the longer a wave lasts.
constexpr float DamageRatio(int turn) {
    if (turn >= 80) return 16;
    if (turn >= 50) return 8;
    if (turn >= 30) return 4;
    return turn >= 20 ? 2 : 1;
}

/// `missing` counts the fallen heroes and the empty places of the deck. Beginners always get three stars.
constexpr int Stars(int playerLevel, int missing) {
    constexpr int kFirstRatedLevel = 8;
    if (playerLevel < kFirstRatedLevel) return 3;
    return missing >= 0 && missing <= 2 ? 3 - missing : 1;
}

constexpr int SpecialDungeonWaves(int level) {
    return std::min(level / 10 + 3, 6);
}

/// The level of the unit that stands for a boss of the boss war.
constexpr int64_t BossUnitLevel(int64_t bossLevel) {
    return ToInt64(static_cast<float>(bossLevel * bossLevel) * 0.25f * 15) + 25;
}

}  // namespace BattleRules
