#pragma once

#include <cstdint>

/// The limits of the boss war.
namespace BossWarRules {

constexpr int kRevivalsPerDay = 3;
/// In moonstones.
constexpr int kRevivalPrice = 100;

/// The jump to the best level is open until the day's war has caught up in level or in damage.
constexpr bool CanJump(int64_t level, int64_t damage, int64_t bestLevel, int64_t bestDamage) {
    return level < bestLevel && damage < bestDamage;
}

}  // namespace BossWarRules
