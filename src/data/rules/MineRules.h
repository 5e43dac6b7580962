#pragma once

#include <algorithm>
#include <cstdint>

#include "data/Util.h"
#include "data/records/progress/CVillageData.h"
#include "engine/core/Math.h"

/// What a dig in the gold mine costs and brings.
namespace MineRules {

constexpr const char* kEvent = "MINEX";
/// Percent; the mine can be worked before it is built.
constexpr int kUnbuiltYield = 100;

inline int DigsToday(const CVillageData& timers, int64_t midnight) {
    return Util::ToLong(timers.vl_goldmine, -1) < midnight ? 0 : Util::ToInt(timers.vl_goldmine_cnt, -1);
}

/// In moonstones: the day's first dig is free.
constexpr int Price(int digsToday) {
    return std::min(20 * digsToday, 2000);
}

/// Each dig of the day adds a fifth.
constexpr int Coins(int yieldPercent, int digsToday, float eventRatio) {
    const float base = static_cast<float>(yieldPercent) / 100 * 200'000;
    return ToInt32(base * (static_cast<float>(digsToday) / 5 + 1) * eventRatio);
}

}  // namespace MineRules
