#pragma once

#include <algorithm>
#include <array>

#include "data/enums/eItemType.h"

/// The attendance board: sets of six days, and a prize for each finished set.
namespace AttendRules {

constexpr const char* kEvent = "ATTEND";
constexpr const char* kDailyMode = "RECV";
/// The monthly package's second claim of the day.
constexpr const char* kMoreMode = "MORE";
constexpr const char* kNeedsPackage = "IDS_ERROR_ATTEND_MORE";

struct Gift {
    int m_nItemCode;
    int m_nCount;

    /// Only the whole part of an event's multiplier counts.
    constexpr int Count(float ratio) const { return m_nCount * static_cast<int>(ratio); }
};

constexpr int kDaysPerSet = 6;
constexpr std::array<Gift, kDaysPerSet> kDayGifts = {{
    {static_cast<int>(eItemType::Strength), 15},
    {static_cast<int>(eItemType::Cash), 50},
    {static_cast<int>(eItemType::Stone), 20},
    {10915, 6},  // speed tickets
    {10911, 3},  // limit stones
    {11002, 3},  // enchant stones
}};

/// A silver chest, a golden chest and a summon ticket.
constexpr std::array<int, 3> kSetPrizes = {10953, 10954, 10913};
/// How many of its prize a finished set gives.
constexpr int kSetPrizeCount = 1;

/// Where the claim after `taken` earlier ones falls. The last set repeats for good.
constexpr int DayOf(int taken) {
    return std::max(taken, 0) % kDaysPerSet;
}
constexpr int SetOf(int taken) {
    return std::clamp(taken / kDaysPerSet, 0, static_cast<int>(kSetPrizes.size()) - 1);
}

}  // namespace AttendRules
