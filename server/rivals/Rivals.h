#pragma once

#include "data/records/progress/CRankData.h"
#include "server/player/Player.h"

// Computer-run players. They are stored as any other player is, so `World::PlayerOf` finds them.
namespace server {

/// A new one with a name of its own. It has no team to speak of until `TrainRival` gives it one.
Player& CreateRival(World& world, int level);
bool IsRival(World& world, int64_t serial);

/// The rivals who fill the arenas and the rankings, from the highest level to the lowest.
const std::vector<int64_t>& Regulars(World& world);

/// A line of a ranking, for a rival and a person alike.
Shared<CRankData> RankRow(Player& player, int rank, int64_t value);

}  // namespace server
