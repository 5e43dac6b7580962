#pragma once

#include "server/player/Player.h"

namespace server {

/// The notices of the calendar's present round that this player has not deleted.
Records<CNoticeData> NoticesFor(Player& player);

/// Refuses a notice that is not there.
void DeleteNotice(Player& player, int64_t serial);

}  // namespace server
