#pragma once

#include "engine/json/JsonMembers.h"

/// How often the player has bought the package of one event.
struct PurchaseEventData {
    JSON_TEXTS("0", ep_sid);
    JSON_TEXTS("", ev_sid);
    JSON_TEXTS("0", mb_sid, sv_sid, ep_cnt, ev_cnt);
};
