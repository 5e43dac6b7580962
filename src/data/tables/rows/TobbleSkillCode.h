#pragma once

#include "data/Util.h"
#include "data/tables/LocalizedText.h"

/// A skill of the commander creature.
struct TobbleSkillCode {
    JSON_FIELDS(Text, rs_code, rs_base_value, rs_inc_value, rs_price_ratio, rs_base_level);
    LOCALIZED_COLUMNS(rs_name);
    LOCALIZED_COLUMNS(rs_desc);

    /// The skill's value at the player's and the current opponent's level; see SessionData::CalcTobbleSkillValue.
    int m_nAllyValue = 0;
    int m_nEnemyValue = 0;

    int ValueAt(int level) const { return Util::ToInt(rs_base_value, -1) + level * Util::ToInt(rs_inc_value, -1); }
};
