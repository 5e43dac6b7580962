#pragma once

#include "engine/json/JsonMembers.h"

/// One offer of the today shop.
struct CPlayerSetting_TodayItem {
    JSON_TEXTS("0", id, recv);
    /// An eItemCategory, and the code of the consumable or hero.
    JSON_TEXTS("0", type, code);
    /// 1 is gold; anything else is moonstones.
    JSON_TEXTS("0", price_type);
    JSON_TEXTS("0", count, price, rare, poten);
};
