/*
 * Declares one achievement row, with plain columns as Text and localized name and description.
 */
#pragma once

#include "data/tables/LocalizedText.h"

/// An achievement.
struct QuestAchieveCode {
    JSON_FIELDS(Text, qa_sid, qa_code, qa_min, qa_max, qa_inc, qa_value, qa_reward, qa_scroll);
    LOCALIZED_COLUMNS(qa_name);
    LOCALIZED_COLUMNS(qa_desc);
};
