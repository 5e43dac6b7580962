#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Shared.h"

struct CHeroData;
struct CHeroStoneData;
struct HeroCode;

/// The hero book's entries, one for each costume of a hero, and the reward for collecting one.
namespace HeroBookRules {

constexpr int kCoinReward = 100000;
constexpr int kCashReward = 50;
/// The costume of the top rarity; later ones share its entry.
constexpr int kLastCostume = 8;

/// An entry's bit in `hs_costume` and `hs_reward`.
constexpr int CostumeBit(int costume) {
    return 1 << (std::clamp(costume, 1, kLastCostume) - 1);
}

/// The costumes that have an entry: only 0 for a hero without costumes, and none for a boss or a tower.
std::vector<int> CostumesOf(const HeroCode& row);

/// `stones` is the player's record for that hero, and may be empty.
bool IsExistHero(const HeroCode& row, int costume, const std::vector<Shared<CHeroData>>& owned,
                 const Shared<CHeroStoneData>& stones);
bool IsRewardTaken(int costume, const Shared<CHeroStoneData>& stones);

}  // namespace HeroBookRules
