#include "engine/core/Unicode.h"

#include <glib.h>

#include <algorithm>

namespace {

bool IsWordCharacter(gunichar character) {
    const GUnicodeType type = g_unichar_type(character);
    return g_unichar_isalpha(character) || type == G_UNICODE_DECIMAL_NUMBER || type == G_UNICODE_NON_SPACING_MARK ||
           type == G_UNICODE_SPACING_MARK || type == G_UNICODE_CONNECT_PUNCTUATION;
}

}  // namespace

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

int Unicode::CountLetters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}
