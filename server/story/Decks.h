#pragma once

#include "server/player/Player.h"

namespace server {

/// Stores the deck that a request names, and returns its heroes. Refuses a list that is malformed, too long for the
/// mode, or names a hero who is not the player's.
Records<CHeroData> StoreDeck(Player& player, eGameType type, const Text& heroList, const Text& power);

/// The heroes of a stored deck, in the order of its slots.
Records<CHeroData> HeroesOfDeck(Player& player, eGameType type);

}  // namespace server
