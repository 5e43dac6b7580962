#pragma once

#include <array>
#include <cstdint>

#include "data/GameDay.h"
#include "data/enums/eItemType.h"
#include "engine/core/Math.h"

/// The limits and rewards of the robot puzzle and the archery game.
namespace MiniGameRules {

/// What finishing the puzzle within so many moves pays, once a day.
struct RobotTier {
    int moves;
    eItemType currency;
    int amount;

    /// `eventRatio` is that of the event "MG2".
    int Reward(float eventRatio) const { return ToInt32(eventRatio * static_cast<float>(amount)); }
};

inline constexpr std::array<RobotTier, 3> kRobotTiers{
    {{150, eItemType::Coin, 1'000'000}, {143, eItemType::Cash, 30}, {135, eItemType::Cash, 30}}};
inline constexpr int kRobotExtensions = 3;
inline constexpr int kRobotExtensionMoves = 5;
/// Moonstones for an extension or a clean-up.
inline constexpr int kRobotAidPrice = 20;

/// The fewest moves of the present game day, or 0 without a result.
constexpr int RobotBestToday(int moves, int64_t date, int64_t now) {
    return GameDay::IsToday(date, now) ? std::max(moves, 0) : 0;
}

/// The threshold of the next tier that is still to be won; with none left, the widest.
constexpr int RobotMoveLimit(int bestToday) {
    for (const RobotTier& tier : kRobotTiers) {
        if (tier.moves < bestToday) return tier.moves;
    }
    return kRobotTiers.front().moves;
}

inline constexpr int kBullseye = 10;
inline constexpr int kMostShots = 100;

}  // namespace MiniGameRules
