#pragma once

#include <array>
#include <cstdint>

/// What story stages cost and pay. The screens show these figures and the server goes by them.
namespace StageRules {

constexpr int kStagesPerArea = 6;
constexpr int kMaxDifficulty = 4;
constexpr int kBoxesPerArea = 3;
constexpr int kStarsPerBox = 6;

constexpr int kRespinKey = 10903;
constexpr int kSpeedClearTicket = 10915;
constexpr int kSpeedClearsPerDay = 100;

constexpr int AreaOf(int stage) {
    return (stage - 1) / kStagesPerArea + 1;
}

/// From 1 to 6, which is the boss stage.
constexpr int PlaceInArea(int stage) {
    return (stage - 1) % kStagesPerArea + 1;
}

constexpr int StaminaCost(int difficulty) {
    return difficulty;
}

/// The highest difficulty that a stage's result opens on the stages after it.
int DifficultyPassed(int difficulty, int stars);

/// The coins or the experience of one run, from the stage's own figure and the running event's multiplier.
int64_t Reward(int64_t base, int difficulty, float eventRatio);

/// Moonstones for the next respin of a battle; the first is free.
int RespinPrice(int respinsUsed);

/// Moonstones for a speed clear with so many of its two options.
struct SpeedClearPrices {
    int one = 0;
    int ten = 0;
    int freeTen = 0;
};
SpeedClearPrices SpeedClearPrice(int options, float eventRatio);

struct BoxReward {
    int code = 0;
    int64_t count = 0;
};
/// What box 1, 2 or 3 of an area holds at a reward level.
std::array<BoxReward, 4> BoxRewards(int box, int level, int area);

}  // namespace StageRules
