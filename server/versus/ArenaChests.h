#pragma once

#include "data/records/player/CArenaRewardInfo.h"
#include "server/player/Player.h"

namespace server {

/// Every slot of every arena that has ever held a chest.
Records<CArenaRewardInfo>& ArenaChests(Player& player);

/// Puts a chest into the arena's first free slot. Empty when there is none.
Shared<CArenaRewardInfo> AwardChest(Player& player, eGameType arena, int league, int grade);

}  // namespace server
