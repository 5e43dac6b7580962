#pragma once

#include "data/rules/GameModeRules.h"
#include "data/rules/StageRules.h"

struct HeroCode;

/// Who may enter the special dungeons, and what they cost and pay.
namespace SpecialDungeonRules {

constexpr int kLevelsPerRound = 5;
constexpr int kStaminaCost = 3;

/// Dungeons are numbered from 1.
constexpr eGameType ModeOf(int dungeon) {
    return eGameType{GameModeRules::kSpecialDungeonBase + dungeon};
}

constexpr int NumberOf(eGameType mode) {
    return static_cast<int>(mode) - GameModeRules::kSpecialDungeonBase;
}

int EnemyLevel(int level);

/// What a level pays as step 1 to 5 of its round; `prize` is the dungeon's own item.
std::array<StageRules::BoxReward, 4> Rewards(int prize, int level, int step);

/// Whether the hero has the property that the dungeon asks for; false for a mode that asks for none.
bool Admits(eGameType dungeon, const HeroCode& hero);

}  // namespace SpecialDungeonRules
