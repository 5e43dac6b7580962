#pragma once

#include "engine/json/JsonMembers.h"

/// The player's progress on one quest or achievement.
struct CQuestData {
    JSON_TEXTS("0", qe_sid, qe_code, qe_count, qe_goal, qe_startdate);
};
