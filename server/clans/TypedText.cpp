/*
 * Checks and tidies the text that players type, working on bytes but measuring length in letters.
 * The two Require functions return the cleaned text or throw a Refusal that carries the limits.
 */
#include "server/clans/TypedText.h"

#include <algorithm>

#include "data/rules/ClanRules.h"
#include "engine/core/Unicode.h"
#include "engine/text/Markup.h"
#include "server/frame/Refusal.h"

namespace server {

std::string RequireLine(const std::string& typed, int maxLetters) {
    std::string line = Markup::Literal(typed).text;
    // The byte is taken as unsigned, since the bytes of letters beyond ASCII could otherwise be
    // negative and turn into spaces.
    std::ranges::replace_if(line, [](unsigned char byte) { return byte < ' '; }, ' ');
    if (Unicode::CountLetters(line) > maxLetters) throw Refusal("IDS_ERROR_CLAN_TEXT_LONG", {maxLetters});
    return line;
}

std::string RequireClanName(const std::string& typed) {
    using namespace ClanRules;
    constexpr std::string_view kPunctuation = " '\"-.,!?&(){}";

    // For nothing but spaces, npos + 1 wraps to 0 and the name becomes empty, which is refused
    // below.
    std::string name = typed.substr(0, typed.find_last_not_of(' ') + 1);
    name.erase(0, name.find_first_not_of(' '));
    std::string letters = name;
    std::erase_if(letters, [&](char sign) { return kPunctuation.find(sign) != std::string_view::npos; });

    const int length = Unicode::CountLetters(name);
    const bool isPlain = !letters.empty() && Unicode::KeepWordCharacters(letters) == letters;
    if (!isPlain || length < kMinNameLength || length > kMaxNameLength) {
        throw Refusal("IDS_ERROR_CLAN_NAME_UNFIT", {kMinNameLength, kMaxNameLength});
    }
    return name;
}

std::string FoldCase(std::string text) {
    for (char& letter : text) {
        // Bytes beyond ASCII stay as they are.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

}  // namespace server
