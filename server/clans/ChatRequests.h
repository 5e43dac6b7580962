#pragma once

#include "protocol/requests/ClanRequests.h"
#include "server/clans/Clan.h"

namespace server {

/// The chat's part of a `claninfo` reply.
CClanInfoInfoResultData ReadChat(Player& player, Clan& clan, int64_t cursor);

}  // namespace server
