#pragma once

#include "engine/json/JsonMembers.h"

/// The stones that the player holds of one hero, and that hero's page of the book.
struct CHeroStoneData {
    JSON_FIELDS(Text, hs_sid, hr_code, hs_count, hs_add);
    /// Bit i stands for costume i: collected, and its reward received.
    JSON_FIELDS(Text, hs_costume, hs_reward);
    JSON_TEXTS("0", hs_urcnt, hs_add_ur);
};
