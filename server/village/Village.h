#pragma once

#include "server/player/Player.h"

namespace server {

/// Empty while it is a building site.
Shared<CVillageInfo> BuildingOf(Player& player, eVillageCode building);

/// The timers of tower, farm, market, mine and circus; edit them in place.
Shared<CVillageData> VillageTimers(Player& player);

}  // namespace server
