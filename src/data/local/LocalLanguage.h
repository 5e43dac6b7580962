#pragma once

#include "data/enums/LanguageType.h"
#include "engine/json/JsonMembers.h"

/// The saved language choice.
struct LocalLanguage {
    JSON_FIELDS(LanguageType, LANGUAGE);
    /// LANGUAGE_CONFIRM is "YES" once the player has confirmed a language at start-up.
    JSON_TEXTS("", LANGUAGE_CONFIRM, FONT);
};
