#pragma once

#include <vector>

#include "data/enums/eGameType.h"
#include "screens/heroes/roster/HeroFilter.h"

/// Who may stand in the deck of each battle mode.
namespace DeckRules {

/// The slots that the player can fill.
int SlotLimit(eGameType type);
/// What the roster offers for a slot. `leaderCode` counts only in a leader's arena.
HeroFilter FilterFor(eGameType type, int leaderCode);
/// The hero has fallen in this boss war, or is barred from this clan war.
bool IsBenched(const CHeroData& hero, eGameType type);
/// The strongest heroes of different kinds, strongest first.
std::vector<Shared<CHeroData>> AutoDeck(eGameType type, int leaderCode);
/// A deck is lopsided while the others together have less than this many times its strongest hero's power.
float BalanceRatio(eGameType type);

}  // namespace DeckRules
