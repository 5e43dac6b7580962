/*
 * Checks where a text shown letter by letter may be cut. Positions count letters and the
 * characters of tags, not bytes: 11 in "a[FF0000]b[-]c" falls inside "[-]", so PastTags moves it
 * to 13 before First cuts. A bracket left open counts as plain text, and a position past the end
 * gives the whole text.
 */
#include "startup/story/TypedText.h"

#include <gtest/gtest.h>

TEST(TypedText, NeverStopsInsideALetterOrATag) {
    const struct {
        const char* text;
        int position;
        const char* shown;
    } cases[] = {
        {"안녕하세요", 2, "안녕"},
        {"a[FF0000]b[-]c", 1, "a[FF0000]"},
        {"a[FF0000]b[-]c", 3, "a[FF0000]"},
        {"a[FF0000]b[-]c", 11, "a[FF0000]b[-]"},
        {"a[-][00FF00]b", 2, "a[-][00FF00]"},
        {"ab[", 2, "ab["},
        {"ab", 5, "ab"},
    };
    for (const auto& [text, position, shown] : cases) {
        const TypedText typed(text);
        EXPECT_EQ(typed.First(typed.PastTags(position)), shown) << text << " " << position;
    }
}
