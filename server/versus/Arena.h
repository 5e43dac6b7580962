#pragma once

#include "data/records/player/CArenaPointInfo.h"
#include "server/player/Player.h"

namespace server {

/// The player's points and league in the main arena or in a leader's; everybody starts in the first league.
CArenaPointInfo& ArenaStanding(Player& player, eGameType arena);

}  // namespace server
