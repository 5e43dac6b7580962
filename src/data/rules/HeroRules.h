#pragma once

#include <cstdint>

struct HeroCode;

/// Deck sizes, and what it costs to raise a hero.
namespace HeroRules {

constexpr int kDeckSlots = 6;
/// Monsters and partners have lower codes.
constexpr int kFirstLeaderCode = 1000;
/// Moonstones to reveal a hidden potential.
constexpr int kInquiryPrice = 50;
/// The item codes of the bronze, silver and gold insignia, which rare heroes leave behind.
constexpr int kInsignias[] = {11701, 11702, 11703};

/// How many deck slots are open at this player level.
int DeckLimit(int playerLevel);

/// The player level that opens a slot, counted from 0; it is 0 for the slots that are open from the start.
int DeckSlotLevel(int slot);

/// Coins for the step from `level` to the next.
int64_t LevelUpPrice(int level, const HeroCode& hero);

/// Hero stones for the step from `grade` to the next.
int GradeUpStoneCount(int grade);

/// How many stones of this hero a clan member may ask for at once.
int RequestCount(const HeroCode& hero);

}  // namespace HeroRules
