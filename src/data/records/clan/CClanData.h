/*
 * Carries a clan's record as text and picks which of its two names to show.
 */
#pragma once

#include "data/text/CurrentLanguage.h"
#include "engine/json/JsonMembers.h"

/// A clan.
struct CClanData {
    JSON_TEXTS("0", cl_sid, cl_name, cl_name_en, cl_desc);
    JSON_TEXTS("", cl_level_limit);
    JSON_TEXTS("0", cl_icon, cl_master_sid, cl_master_date, cl_member_cnt, cl_join_limit);
    JSON_TEXTS("0", cl_point, cl_point_use, cl_war_star, cl_war_cnt);
    JSON_TEXTS("", cl_war_progress, cl_war_date, cl_war_target, cmc_date, cl_king);

    // Languages other than Korean all get cl_name_en. The reference points into this record and
    // must not outlive it.
    const Text& CLAN_NAME() const { return CurrentLanguage::IsKorean() ? cl_name : cl_name_en; }
};
