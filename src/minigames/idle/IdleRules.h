#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

/// The numbers of the idle game.
namespace IdleRules {

/// Kills that fill the dragon's gauge.
inline constexpr int kFullGauge = 50;
/// How much more a boss has of health, and pays.
inline constexpr float kBossFactor = 45;

// What each event pays, as a share of a kill.
inline constexpr float kHitPay = 0.02f;
inline constexpr float kStagePay = 50;

constexpr int KillQuota(int stage) {
    return stage * 5 + 90;
}

constexpr int BossPercent(int stage) {
    if (stage <= 10) return 10;
    if (stage <= 20) return 12;
    return stage <= 30 ? 16 : 20;
}

constexpr float MonsterHealth(int stage, bool boss) {
    return (boss ? kBossFactor : 1) * static_cast<float>(stage * 5);
}

/// A monster that reaches the guard pays a fifth.
constexpr int Coins(int stage, bool reachedGuard, float share) {
    return ToInt32(static_cast<float>(reachedGuard ? stage * 100 / 5 : stage * 100) * share);
}

constexpr int Damage(int level, int grade, int heroIndex) {
    return level + 12 * (grade - 1) + 96 * heroIndex;
}

constexpr int64_t LevelUpPrice(int64_t level) {
    return level * level * (level / 3) * 50 + 1000;
}

inline int64_t GradeUpPrice(int gradeCounter) {
    return ToInt64(std::pow(static_cast<float>(gradeCounter), 4.0f) * 150) + int64_t{gradeCounter} * 3500;
}

}  // namespace IdleRules
