#pragma once

#include <cstdint>

struct TobbleSkillCode;

/// What it costs to raise the commander creature's skills, and how far they go.
namespace CreatureRules {

/// The dragon attack.
constexpr int kMainSkill = 100;
constexpr int kMasterySkill = 13;
constexpr int kBadgeSkill = 14;

int MaxLevel(int skillCode);

// For the step from `level` to the next.
int64_t CoinPrice(const TobbleSkillCode& skill, int level);
/// The dragon attack has a price of its own, whatever its table row says.
int64_t DragonCoinPrice(int level);
int StonePrice(int skillCode, int level);

}  // namespace CreatureRules
