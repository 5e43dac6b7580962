/*
 * Translates between languages and their names, numbers and locale codes by searching a single
 * table. Traditional Chinese is the exception: it is recognised by locale prefix before the table
 * is asked.
 */
#include "data/enums/LanguageType.h"

#include <string>

namespace {

struct Language {
    LanguageType type;
    const char* name;
    // The ISO 639 code; empty for a language that is only ever chosen by hand.
    std::string_view localeCode;
};

// A language without a row here is called "None" by NameOf and cannot be parsed from its name or
// number.
constexpr Language kLanguages[] = {
    {LanguageType::Auto, "Auto", ""},
    {LanguageType::None, "None", ""},
    {LanguageType::English, "English", "en"},
    {LanguageType::English_British, "English_British", ""},
    {LanguageType::French, "French", "fr"},
    {LanguageType::Deutsch, "Deutsch", "de"},
    {LanguageType::Italian, "Italian", "it"},
    {LanguageType::Spanish, "Spanish", "es"},
    {LanguageType::Portuguese, "Portuguese", "pt"},
    {LanguageType::Korean, "Korean", "ko"},
    {LanguageType::Japanese, "Japanese", "ja"},
    {LanguageType::ChineseSimplified, "ChineseSimplified", "zh"},
    {LanguageType::ChineseTraditional, "ChineseTraditional", ""},
    {LanguageType::Russian, "Russian", "ru"},
    {LanguageType::Hindi, "Hindi", ""},
    {LanguageType::Arabic, "Arabic", ""},
    {LanguageType::Indonesia, "Indonesia", "id"},
    {LanguageType::Thai, "Thai", "th"},
    {LanguageType::Turkish, "Turkish", "tr"},
};

bool IsTraditionalChinese(std::string_view locale) {
    for (std::string_view prefix : {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"}) {
        if (locale.starts_with(prefix)) return true;
    }
    return false;
}

}  // namespace

const char* NameOf(LanguageType language) {
    for (const Language& entry : kLanguages) {
        if (entry.type == language) return entry.name;
    }
    return "None";
}

std::optional<LanguageType> ParseLanguageType(std::string_view text) {
    for (const Language& entry : kLanguages) {
        // The match is exact: "9" and "Korean" both give Korean, while "korean" and "09" give
        // nothing.
        if (text == entry.name || text == std::to_string(static_cast<int>(entry.type))) return entry.type;
    }
    return std::nullopt;
}

std::optional<LanguageType> LanguageOfLocale(std::string_view locale) {
    // This has to come first, since "zh_TW" is cut to "zh" below, which the table gives to
    // simplified Chinese.
    if (IsTraditionalChinese(locale)) return LanguageType::ChineseTraditional;
    // "de_DE.UTF-8" becomes "de"; a locale without any of these marks, such as "ko", stays whole.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    for (const Language& entry : kLanguages) {
        // Without the test for empty, an empty locale would match Auto, the first row without a
        // code.
        if (!code.empty() && code == entry.localeCode) return entry.type;
    }
    return std::nullopt;
}
