#pragma once

#include "data/tables/LocalizedText.h"

/// How a skill is named, described and pictured.
struct SkillCode {
    JSON_FIELDS(Text, sk_sid, sk_code, sk_icon, sk_passive, sk_icon_string);
    LOCALIZED_COLUMNS(sk_name);
    LOCALIZED_COLUMNS(sk_desc);

    Shared<SkillCode> Clone() const { return MakeShared<SkillCode>(*this); }
};
