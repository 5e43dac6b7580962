#pragma once

#include "engine/json/JsonMembers.h"

/// The read mark of an event, which may be dropped after `expire`.
struct LocalSettings_EventRead {
    JSON_TEXTS("0", idx, expire);
};
