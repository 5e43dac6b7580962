/*
 * Checks how bytes that may not be valid text are made readable within a byte limit, and which
 * text passes as plain.
 */
#include "engine/core/Unicode.h"

#include <gtest/gtest.h>

namespace {

TEST(UnicodeTest, PrintableTextShowsWhatItHoldsAndIsCutAtAWholeCharacter) {
    struct Case {
        std::string m_strText;
        size_t m_nMaxBytes;
        std::string m_strShown;
    };
    // The limit counts the bytes of the escaped result, ellipsis included: "eleven " takes 7 and
    // "…" 3, which makes 10, while "ab\n" would grow to 6 as ab\x0a and so is cut to fit 5. A
    // backslash is doubled so that it cannot be mistaken for an escape.
    for (const Case& test : std::initializer_list<Case>{
             {"Ça va? 元気", 100, "Ça va? 元気"},
             {"a\\nb", 100, R"(a\\nb)"},
             {"tab\tend\x7f", 100, R"(tab\x09end\x7f)"},
             {"\xe2\x80\xa8next\xc2\x85", 100, R"(\u{2028}next\u{85})"},
             {"half \xe5\x85", 100, R"(half \xe5\x85)"},
             {std::string("nul\0!", 5), 100, R"(nul\x00!)"},
             {"ten bytes!", 10, "ten bytes!"},
             {"eleven byte", 10, "eleven …"},
             {"ab元気", 7, "ab…"},
             {"ab元気", 8, "ab元気"},
             {"ab\n", 5, "ab…"},
         }) {
        EXPECT_EQ(Unicode::Printable(test.m_strText, test.m_nMaxBytes), test.m_strShown) << test.m_strText;
    }
}

TEST(UnicodeTest, PlainTextIsWhatCanBeTyped) {
    for (const std::string_view text : {"", "3f9a0c21be7d", "Pässwörd 元気 \\ \"!"}) {
        EXPECT_TRUE(Unicode::IsPlainText(text)) << text;
    }
    for (const std::string_view text : {"half \xe5\x85", "\xff\xfe", "tab\tend", "line\n", "mark\xe2\x80\xae"}) {
        EXPECT_FALSE(Unicode::IsPlainText(text)) << text;
    }
    // The length is given because a string made from the literal alone would end at the zero byte.
    EXPECT_FALSE(Unicode::IsPlainText(std::string("nul\0!", 5)));
}

}  // namespace
