#pragma once

#include "engine/json/JsonMembers.h"

/// A text drawn over an event's banner.
struct CEventData_Label {
    JSON_TEXTS("", ev_desctext, ev_desctype, ev_descsize, ev_desccolor, ev_descx, ev_descy, ev_param);
    JSON_TEXTS("", ev_texteffect_type, ev_texteffect_size);
};
