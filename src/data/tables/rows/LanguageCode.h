#pragma once

#include "engine/json/JsonMembers.h"

/// One entry of the language list in the options.
struct LanguageCode {
    JSON_FIELDS(Text, lg_code, lg_string, lg_translator, lg_icon);
    /// "Y" when a person made the translation.
    JSON_FIELDS(Text, lg_human);
};
