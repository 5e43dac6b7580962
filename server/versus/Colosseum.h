#pragma once

#include "server/player/Player.h"

namespace server {

/// The points that the player has to spend in the shop of the colosseum or of the minor league.
int64_t& ColosseumPoints(Player& player, eGameType league);

}  // namespace server
