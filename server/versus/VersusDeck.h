#pragma once

#include "server/player/Player.h"

namespace server {

/// Refuses a deck that holds one kind of hero twice, or a hero whom the mode does not admit.
void RequireFitDeck(Player& player, const Records<CHeroData>& deck, eGameType mode);
/// Refuses a deck with an empty place, except during the tutorial and while a store reviews the game.
void RequireFullDeck(Player& player, const Records<CHeroData>& deck);

}  // namespace server
