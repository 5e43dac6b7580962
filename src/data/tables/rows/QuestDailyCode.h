/*
 * Declares one daily quest row: its goal and reward columns, its icon columns, and a localized
 * name and description.
 */
#pragma once

#include "data/tables/LocalizedText.h"

/// A daily quest.
struct QuestDailyCode {
    JSON_FIELDS(Text, qd_sid, qd_code, qd_level, qd_count, qd_reward_code, qd_reward_count, qd_scroll);
    JSON_FIELDS(Text, qd_icon, qd_icon_x, qd_icon_y, qd_icon_w, qd_icon_h, qd_icon_type, qd_icon_flip);
    LOCALIZED_COLUMNS(qd_name);
    LOCALIZED_COLUMNS(qd_desc);
};
