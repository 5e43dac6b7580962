#pragma once

#include <cstdint>

#include "engine/json/JsonMembers.h"

/// One slot for a chest won in the arena; it is empty while its league is 0 or less.
struct CArenaRewardInfo {
    JSON_TEXTS("0", ar_gametype, ar_league, ar_grade, ar_slot, ar_interval, ar_getdate, ar_opendate);

    /// A closed chest waits in the slot.
    bool IS_FULL() const;
    /// The opening has started; it may have finished as well.
    bool IS_OPNING() const;
    bool IS_COMPLETE() const;

    bool IsCompleteAt(int64_t now) const;
    /// Seconds until a chest that is being opened is open.
    int RestAt(int64_t now) const;

private:
    bool HasChest() const;
};
