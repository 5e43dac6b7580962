#pragma once

#include "engine/json/JsonMembers.h"

/// As much of a reply as the digest check reads; `DATA` may be anything.
struct CAuthClass {
    JSON_FIELDS(Text, RESULT, HASH);
};
