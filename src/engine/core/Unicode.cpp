/*
 * Walks UTF-8 text to escape, filter, check or count it, with GLib decoding and classifying
 * characters. Printable and KeepWordCharacters accept malformed input and step over a bad byte at
 * a time, while IsPlainText validates everything first, so that its loop can use GLib's unchecked
 * decoders.
 */
#include "engine/core/Unicode.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>

namespace {

// Marks are included so that a letter followed by a separate accent keeps it. The underscore
// passes as connecting punctuation.
bool IsWordCharacter(gunichar character) {
    const GUnicodeType type = g_unichar_type(character);
    return g_unichar_isalpha(character) || type == G_UNICODE_DECIMAL_NUMBER || type == G_UNICODE_NON_SPACING_MARK ||
           type == G_UNICODE_SPACING_MARK || type == G_UNICODE_CONNECT_PUNCTUATION;
}

// A space counts as shown; tab and newline are controls and do not.
bool IsShown(gunichar character) {
    switch (g_unichar_type(character)) {
        case G_UNICODE_CONTROL:
        case G_UNICODE_FORMAT:
        case G_UNICODE_LINE_SEPARATOR:
        case G_UNICODE_PARAGRAPH_SEPARATOR:
        case G_UNICODE_SURROGATE:
        case G_UNICODE_UNASSIGNED:
        case G_UNICODE_PRIVATE_USE: return false;
        default: return true;
    }
}

}  // namespace

std::string Unicode::Printable(std::string_view text, size_t maxBytes) {
    static constexpr std::string_view kCut = "…";
    std::string shown;
    size_t roomForCut = 0;  // the longest start of what is shown that leaves room for the mark
    while (!text.empty()) {
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length goes with it.
        const gunichar character = g_utf8_get_char_validated(text.data(), std::ssize(text));
        // On malformed bytes the decoder returns a value beyond the Unicode range, which this
        // check rejects.
        const bool valid = g_unichar_validate(character);
        // With a null buffer GLib only reports the encoded length.
        const size_t length = valid ? g_unichar_to_utf8(character, nullptr) : 1;
        std::string piece;
        if (!valid) {
            piece = fmt::format("\\x{:02x}", static_cast<unsigned char>(text.front()));
        } else if (character == '\\') {
            // Doubled so that a backslash in the text cannot be mistaken for an escape made here.
            piece = "\\\\";
        } else if (!IsShown(character)) {
            piece = character < 0x80 ? fmt::format("\\x{:02x}", character) : fmt::format("\\u{{{:x}}}", character);
        } else {
            piece = text.substr(0, length);
        }
        text.remove_prefix(length);
        // The mark takes three bytes. With maxBytes 5, "abcde" fits whole, but the "f" of "abcdef"
        // does not, so the text goes back to "ab" and ends as "ab…". Cutting at a recorded length
        // never splits a character or an escape.
        if (shown.size() + piece.size() > maxBytes) {
            shown.resize(roomForCut);
            return shown += kCut;
        }
        shown += piece;
        if (shown.size() + kCut.size() <= maxBytes) roomForCut = shown.size();
    }
    return shown;
}

std::string Unicode::KeepWordCharacters(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length goes with it.
        const gunichar character = g_utf8_get_char_validated(text.data(), std::ssize(text));
        const bool valid = g_unichar_validate(character);
        const size_t length = valid ? g_unichar_to_utf8(character, nullptr) : 1;
        if (valid && IsWordCharacter(character)) kept += text.substr(0, length);
        text.remove_prefix(length);
    }
    return kept;
}

bool Unicode::IsPlainText(std::string_view text) {
    // An empty view may hold a null pointer, so it is answered before GLib is called.
    if (text.empty()) return true;
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length goes with it.
    if (!g_utf8_validate(text.data(), std::ssize(text), nullptr)) return false;
    for (const char* at = text.data(); at != text.data() + text.size(); at = g_utf8_next_char(at)) {
        if (!IsShown(g_utf8_get_char(at))) return false;
    }
    return true;
}

// Skips UTF-8 continuation bytes, so a two-byte "é" counts once, but a separate combining accent
// counts as one more. The text is not validated.
int Unicode::CountLetters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}
