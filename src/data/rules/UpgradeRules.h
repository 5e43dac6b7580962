#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Text.h"

struct CHeroData;
struct CTaticsData;
struct HeroCode;

/// What each way of strengthening a hero costs, and when it opens.
namespace UpgradeRules {

struct Cost {
    int64_t m_nCoins = 0;
    int m_nHeroStones = 0;
    int m_nTobbleStones = 0;

    bool operator==(const Cost& other) const = default;
};

/// The player pays one or the other.
struct EitherCost {
    int m_nHeroStones = 0;
    int m_nCash = 0;

    bool operator==(const EitherCost& other) const = default;
};

// ---- Level and grade; each cost is that of the step to the next

Cost LevelUpCost(int level, const HeroCode& row);
Cost GradeUpCost(int grade, const HeroCode& row);

/// At the highest grade, so many of a leader's stones make one orb.
constexpr int kStonesPerOrb = 50;

// ---- Absorbing

/// The hero takes the copy's rarity and potential, for better or worse, and its costume if that is higher.
void Absorb(CHeroData& hero, const CHeroData& copy);

// ---- The soul. Any other hero's turns its own stones into stones of its team's leader.

constexpr int kMaxSoul = 10;
constexpr int kLeaderStonesPerExchange = 3;

/// The grade at which it opens.
int SoulGrade(const HeroCode& row);
Cost SoulCost(int soul, const HeroCode& row);

// ---- Partner and tactics

constexpr int kPartnerRarity = 5;
constexpr int kTacticsGrade = 3;

int TacticsKnown(CTaticsData& tactics);
/// The moonstones are before any event.
EitherCost TacticCost(int known);

// ---- Costumes

constexpr int kCostumeTicket = 10914;
constexpr int kCostumeOptions = 3;
/// From here on the looks are hidden, and the server draws one.
constexpr int kFirstHiddenCostume = 6;

/// The code and the value of option 1, 2 or 3.
std::pair<Text&, Text&> CostumeOption(CHeroData& hero, int slot);
/// `ratio` is that of the costume event.
EitherCost CostumeCost(int costume, bool optionLocked, float ratio);

// ---- Extra potential

constexpr int kMaxExtraPotential = 10;
constexpr int kPotentialPerStep = 3;

int OrbCost(int extraPotential);

}  // namespace UpgradeRules
