#pragma once

#include <string>
#include <string_view>

/// What needs the Unicode character classes.
namespace Unicode {

/// Drops all but letters, their marks, decimal digits and connectors such as "_"; bytes that are not UTF-8 go too.
std::string KeepWordCharacters(std::string_view text);

/// The number of characters of UTF-8 text.
int CountLetters(std::string_view text);

}  // namespace Unicode
