#pragma once

#include <optional>
#include <string_view>

/// The languages of the game; the saved choice holds the number, the server gets the name.
enum class LanguageType {
    Auto = 0,
    None = 1,
    English = 2,
    English_British = 3,
    French = 4,
    Deutsch = 5,
    Italian = 6,
    Spanish = 7,
    Portuguese = 8,
    Korean = 9,
    Japanese = 10,
    ChineseSimplified = 11,
    ChineseTraditional = 12,
    Russian = 13,
    Hindi = 14,
    Arabic = 15,
    Indonesia = 16,
    Thai = 17,
    Turkish = 18,
};

const char* NameOf(LanguageType language);

/// Accepts an exact name, such as "Korean", or a number, such as "9".
std::optional<LanguageType> ParseLanguageType(std::string_view text);

/// The language of a locale such as "de_DE.UTF-8" or "zh_TW", when the game is translated into it.
std::optional<LanguageType> LanguageOfLocale(std::string_view locale);
