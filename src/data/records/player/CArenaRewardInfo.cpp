/*
 * Derives the state of a chest slot from its texts on each call, as no state is stored: a get date
 * before the open date means that opening has begun.
 */
#include "data/records/player/CArenaRewardInfo.h"

#include "data/TimeManager.h"
#include "data/Util.h"

bool CArenaRewardInfo::IS_FULL() const {
    return HasChest() && !IS_OPNING();
}

bool CArenaRewardInfo::IS_OPNING() const {
    return HasChest() && Util::ToLong(ar_getdate, 0) < Util::ToLong(ar_opendate, 0);
}

bool CArenaRewardInfo::IS_COMPLETE() const {
    return IsCompleteAt(TimeManager::GetCurrentTimestamp());
}

bool CArenaRewardInfo::IsCompleteAt(int64_t now) const {
    return IS_OPNING() && RestAt(now) < 1;
}

// Meaningful only once opening has begun: interval 3600 opened at 1000 leaves 600 at 4000.
int CArenaRewardInfo::RestAt(int64_t now) const {
    return static_cast<int>(Util::ToInt(ar_interval, -1) - (now - Util::ToLong(ar_opendate, 0)));
}

bool CArenaRewardInfo::HasChest() const {
    return Util::ToInt(ar_league, -1) > 0;
}
