#pragma once

#include <cstdint>

#include "engine/json/JsonMembers.h"

/// The read mark of a mail (`midx`) or of a notice (`nidx`), which may be dropped after `expire`.
struct LocalSettings_MailRead {
    JSON_TEXTS("0", midx, nidx, expire);

    /// A serial of 0 or less matches nothing.
    bool Marks(int64_t mailSid, int noticeSid) const;
};
