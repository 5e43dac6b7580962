/*
 * Holds the formulas for a stage run, its respins, speed clears and area boxes. They depend on
 * their arguments alone, so screen and server agree as long as both pass the same values.
 */
#include "data/rules/StageRules.h"

#include <algorithm>

#include "data/enums/eItemType.h"
#include "data/rules/AreaRules.h"
#include "engine/core/Math.h"

namespace StageRules {
namespace {

constexpr int kLimitStone = 10911;
constexpr int kChestBase = 10950;

}  // namespace

// Without full stars, difficulty 3 counts as 2, and difficulty 1 as 0.
int DifficultyPassed(int difficulty, int stars) {
    return stars < AreaRules::kMaxStageStars ? difficulty - 1 : difficulty;
}

int64_t Reward(int64_t base, int difficulty, float eventRatio) {
    return ToInt64(eventRatio * static_cast<float>(base * difficulty));
}

// The price grows with the square: 5 after one respin, 20 after two, and it stays at 500 from the
// tenth on.
int RespinPrice(int respinsUsed) {
    const int steps = std::min(respinsUsed, 10);
    return 5 * steps * steps;
}

SpeedClearPrices SpeedClearPrice(int options, float eventRatio) {
    const auto discounted = [eventRatio](int price) { return ToInt32(static_cast<float>(price) * eventRatio); };
    // With one option and a ratio of 1, a single clear costs 35 and ten cost 315, the price of
    // nine. freeTen leaves out the base of 20 and charges only the options, 9 * 15 = 135.
    const int one = 20 + 15 * options;
    return {.one = discounted(one), .ten = discounted(9 * one), .freeTen = discounted(135 * options)};
}

std::array<BoxReward, 4> BoxRewards(int box, int level, int area) {
    const auto rewards = [=](int cash, int64_t coinFactor, int stamina, BoxReward extra) {
        return std::array<BoxReward, 4>{{{static_cast<int>(eItemType::Cash), cash},
                                         {static_cast<int>(eItemType::Coin), coinFactor * level * area + 1500},
                                         {static_cast<int>(eItemType::Strength), stamina},
                                         extra}};
    };
    switch (box) {
        case 1: return rewards(20, 1000, 2, {static_cast<int>(eItemType::Stone), 2 * int64_t{level}});
        // At level 3 in area 4 this box holds 50 moonstones, 25500 coins, 4 stamina and 6 limit
        // stones.
        case 2: return rewards(50, 2000, 4, {kLimitStone, 2 * int64_t{level}});
        case 3: return rewards(100, 4000, 8, {kChestBase + level, 1});
        default: return rewards(1, 1, 1, {0, 1});
    }
}

}  // namespace StageRules
