#pragma once

#include <algorithm>

/// Prices and rewards of the colosseum and the minor league. Rank 1 is the best.
namespace ColosseumRules {

/// Newcomers start here or below, and only better ranks earn the best-rank reward.
constexpr int kEntryRank = 10'000;
constexpr int kFightsPerDay = 5;
constexpr int kOpponentsOffered = 4;
/// Moonstones for other opponents.
constexpr int kRefreshPrice = 20;

/// In moonstones.
constexpr int ExtraFightPrice(int boughtToday) {
    return 250 * (boughtToday + 1);
}

/// The points owed for climbing from the rank last paid for to `rank`.
constexpr int BestRankPoints(int paidRank, int rank) {
    const auto placesAbove = [=](int bracket) { return std::max(0, std::min(paidRank, bracket) - rank); };
    return placesAbove(kEntryRank) + 10 * placesAbove(1000) + 100 * placesAbove(100);
}

}  // namespace ColosseumRules
