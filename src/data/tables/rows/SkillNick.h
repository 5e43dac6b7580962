#pragma once

#include "data/tables/LocalizedText.h"

/// One hero's own name and icon for a skill.
struct SkillNick {
    JSON_FIELDS(Text, sk_nick_sid, hr_code, sk_code, sk_icon);
    LOCALIZED_COLUMNS(sk_name);
};
