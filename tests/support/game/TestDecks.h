#pragma once

#include <cstdint>
#include <vector>

#include "data/enums/eGameType.h"

class Random;

/// A hero of a deck made for a test.
struct TestHero {
    int code = 1;
    int level = 10;
    int grade = 1;
    int rarity = 1;
    int costume = 0;
    int soul = 0;
    /// Above 0, a leader brings its own partner, of this grade.
    int partnerGrade = 0;
};

/// Puts made-up decks into the session store.
namespace TestDecks {

/// The serials of a deck's heroes count up from these; a partner's is `kPartnerOffset` above its leader's.
inline constexpr int64_t kFirstAlly = 101;
inline constexpr int64_t kFirstOpponent = 201;
inline constexpr int64_t kPartnerOffset = 50;

/// Replaces the heroes and decks of one side. The first hero leads.
void Enlist(const std::vector<TestHero>& heroes, eGameType gameType, bool opponent);

/// Any level of training, rarity, costume and partner.
TestHero RandomHero(int code, Random& random);
/// Fills every tactics slot of one side's leaders.
void TeachRandomTactics(bool opponent, Random& random);

}  // namespace TestDecks
