/*
 * Forwards both lookups to the session store, so that callers of the header need not include it.
 */
#include "data/text/CurrentLanguage.h"

#include "data/SessionData.h"

LanguageType CurrentLanguage::Get() {
    return SessionData::Instance().GetLanguageType(false, LanguageType::English);
}

std::string CurrentLanguage::GetString(const Text& id, const FormatArgs& values) {
    return SessionData::Instance().GetString(id, values);
}
