#pragma once

#include <string>
#include <vector>

/// A text that is revealed a few characters at a time, and never in the middle of a letter or a colour tag.
class TypedText {
public:
    explicit TypedText(std::string text);

    const std::string& Whole() const { return m_strText; }
    /// In characters, tags included, as are all positions here.
    int Length() const { return static_cast<int>(m_hStarts.size()) - 1; }
    /// Positions beyond either end are taken as that end.
    std::string Between(int from, int to) const;
    std::string First(int count) const { return Between(0, count); }
    std::string At(int position) const { return Between(position, position + 1); }

    /// `position`, or the end of the tags that it stands at or within: "[-]", or "[" and the seven characters after.
    int PastTags(int position) const;

private:
    std::string m_strText;
    /// The byte at which each character starts, and then the text's size.
    std::vector<size_t> m_hStarts;
};
