#pragma once

#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "server/player/Player.h"

namespace server {

/// All that the client holds about a player, with every feature's blocks.
CPlayerInfoInfoResultData DescribePlayer(Player& player);

}  // namespace server
