#pragma once

#include <cstdint>

#include "data/enums/eGameType.h"
#include "data/records/hero/HeroLineup.h"
#include "engine/json/JsonMembers.h"

/// The heroes that the player takes into one battle mode.
struct CHeroDeckData : HeroLineup {
    JSON_FIELDS(Text, hd_sid, mb_sid, sv_sid, hd_type);
    JSON_MEMBERS(hr_sid1, hr_sid2, hr_sid3, hr_sid4, hr_sid5, hr_sid6);
    JSON_FIELDS(Text, hd_date, hd_cp, hd_leader);

    bool ContainsSID(int64_t heroSid) const;
    /// Empties the first position that holds the hero.
    void ClearSID(int64_t heroSid);
    Shared<CHeroDeckData> Clone() const { return MakeShared<CHeroDeckData>(*this); }

    /// These work on the session store.
    void Create(eGameType type, const Text& leader);
    void CalcHeroUseCount() const;
    static void AddHeroUseCount(int64_t heroSid);
};
