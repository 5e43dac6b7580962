/*
 * Holds a clan member's record as text, and derives the grade's label, colour and sprite from
 * cm_grade on demand, so they follow any change to it.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/json/JsonMembers.h"

/// A member of a clan.
struct CClanMemberData {
    JSON_TEXTS("0", pl_sid, pl_clan, pl_logindate, cm_sid);
    JSON_TEXTS("", pl_name, pl_level);
    JSON_TEXTS("0", mb_sid, sv_sid);
    JSON_TEXTS("", cl_sid);
    JSON_TEXTS("0", cm_war_star, cm_war_date, cm_war_gain, cm_war_cnt, cm_grade, cm_point, pl_1year);

    Text GetGradeName() const;
    Color GetGradeColor() const;
    Text GetGradeSprite() const;
};
