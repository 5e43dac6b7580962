/*
 * Maps character positions to byte offsets once, so that slices of UTF-8 text never split a
 * character.
 */
#include "startup/story/TypedText.h"

#include <algorithm>

namespace {

constexpr int kEndTagLength = 3;
constexpr int kColorTagLength = 8;

bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

TypedText::TypedText(std::string text) : m_strText(std::move(text)) {
    for (size_t i = 0; i < m_strText.size(); ++i) {
        if (!ContinuesCharacter(m_strText[i])) m_hStarts.push_back(i);
    }
    // The closing entry gives the last character an end, and leaves an empty text with length 0.
    m_hStarts.push_back(m_strText.size());
}

std::string TypedText::Between(int from, int to) const {
    from = std::clamp(from, 0, Length());
    to = std::clamp(to, from, Length());
    return m_strText.substr(m_hStarts[from], m_hStarts[to] - m_hStarts[from]);
}

int TypedText::PastTags(int position) const {
    // Looks back one colour tag's length for a tag still open at the position: in "[ff0000]Hi", 2
    // becomes 8. The bound grows with the position, so adjoining tags are passed too.
    for (int i = std::max(0, position - kColorTagLength); i <= position && i < Length(); ++i) {
        if (At(i) != "[") continue;
        const int length = Between(i, i + kEndTagLength) == "[-]" ? kEndTagLength : kColorTagLength;
        position = std::max(position, i + length);
    }
    return std::min(position, Length());
}
