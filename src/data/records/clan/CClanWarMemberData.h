#pragma once

#include "data/records/hero/HeroLineup.h"
#include "engine/json/JsonMembers.h"

/// A participant in a clan war, with the deck that defends their tower.
struct CClanWarMemberData : HeroLineup {
    JSON_FIELDS(Text, mb_sid, target_sid, cl_sid, cm_war_star, cm_herostate, cm_war_date, cm_war_atkdate);
    JSON_FIELDS(Text, cm_war_gain, cm_war_gain_original, cm_war_cnt, cm_grade, cm_point);
    JSON_MEMBERS(hr_sid1, hr_sid2, hr_sid3, hr_sid4, hr_sid5, hr_sid6);
    JSON_FIELDS(Text, hd_cp, pl_name, pl_level, cm_date);

    /// True when the deck has an empty position.
    bool IsEmpty() const;
    Text GetGradeSprite() const;
};
