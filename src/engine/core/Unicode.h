#pragma once

#include <string>
#include <string_view>

/// What needs the Unicode character classes.
namespace Unicode {

/// Drops all but letters, their marks, decimal digits and connectors such as "_"; bytes that are not UTF-8 go too.
std::string KeepWordCharacters(std::string_view text);

/// Text from elsewhere, made fit for one line of a log: at most `maxBytes` of UTF-8 that show as they read, cut at a
/// whole character with "…" when it is longer. Bytes that are not UTF-8, controls, line breaks and invisible marks
/// that steer the text (such as a turn to right-to-left) become escapes like `\x7f` and `\u{202e}`, and a backslash
/// is doubled, so that no line can pose as another or as part of one.
std::string Printable(std::string_view text, size_t maxBytes);

/// Whether the text is UTF-8 that shows as it reads, with no controls or invisible marks: what a person can type or a
/// server can send as text. An empty text is plain.
bool IsPlainText(std::string_view text);

/// The number of characters of UTF-8 text.
int CountLetters(std::string_view text);

}  // namespace Unicode
