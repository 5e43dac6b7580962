#pragma once

#include <cstdint>

#include "server/player/Player.h"

namespace server {

/// The six offers of the today shop; the same seed gives the same offers.
Records<CPlayerSetting_TodayItem> DrawTodayStock(const CodeTables& tables, uint64_t seed);

}  // namespace server
