#pragma once

#include <string_view>

#include "protocol/requests/StoryRequests.h"
#include "server/story/StageRun.h"

namespace server {

/// Sells runs of a stage that the player has beaten. `mode` is the offer and the two options, as in "10|1|0".
void SpeedClear(Player& player, StageRun& run, std::string_view mode, CGameResultInfoResultData& reply);

}  // namespace server
