#pragma once

#include <array>
#include <cstdint>

#include "data/rules/ArenaRules.h"
#include "engine/core/Math.h"

/// What the circus pays for a watched video, and how often.
namespace CircusRules {

constexpr const char* kEvent = "CIRCUSR";
constexpr int64_t kCooldown = 900;

struct Prize {
    int itemCode = 0;
    int count = 0;
};

constexpr int kRespinKey = 10903;
/// They come in turn.
constexpr std::array kPrizes = {Prize{kRespinKey, 1}, Prize{kRespinKey, 2}, Prize{ArenaRules::kChestKey, 1}};

constexpr Prize PrizeOf(int turn) {
    return HasIndex(kPrizes, turn) ? kPrizes[turn] : Prize{};
}

/// For the prize and the gold alike.
constexpr int Boosted(int amount, float eventRatio) {
    return ToInt32(static_cast<float>(amount) * eventRatio);
}

}  // namespace CircusRules
