/*
 * Parses marked-up strings and compares the plain text and its spans, flattened by Describe into
 * one readable line. A second test covers invalid bytes, which become U+FFFD.
 */
#include "engine/text/Markup.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

/// The text with each span's look written before it in angle brackets.
std::string Describe(const Markup& markup) {
    std::string description = markup.text;
    // Runs from the last span to the first, because an insertion shifts the text behind it and
    // would spoil the later start offsets.
    for (auto span = markup.spans.rbegin(); span != markup.spans.rend(); ++span) {
        const Markup::Look& look = span->look;
        const char* script = look.script == Markup::Script::Super ? "^" : look.script == Markup::Script::Sub ? "_" : "";
        description.insert(span->start, fmt::format("<{}{}{}{}>", look.rgb ? fmt::format("{:06X}", *look.rgb) : "",
                                                    look.italic ? "i" : "", look.struck ? "s" : "", script));
    }
    return description;
}

TEST(Markup, ReadsTagsAndLeavesOtherBracketsAlone) {
    // [-] takes back the latest colour and leaves italics, strikes and scripts alone. With no
    // colour open it is swallowed without effect, as in the third and fourth rows.
    const std::pair<const char*, const char*> cases[] = {
        {"", "<>"},
        {"a[ff00Aa]b[00FF00]c[-]d[-]e", "<>a<FF00AA>b<00FF00>c<FF00AA>d<>e"},
        {"[-][-]a[i]b[-]c[/i]d", "<>a<i>bc<>d"},
        {" [SUP][ff0000][s]9[-][-]!", "<> <FF0000s^>9<s^>!"},
        {"[sub]a[/sub]b[FF0000]", "<_>a<>b"},
        {"[3-2] [name] [League] [] [/] [FF00] [-FF000] [0xFF00]",
         "<>[3-2] [name] [League] [] [/] [FF00] [-FF000] [0xFF00]"},
        {" [[FFFF00]run[-]]", "<> [<FFFF00>run<>]"},
        {"a[FF0000", "<>a[FF0000"},
        {"[", "<>["},
        {"[한글]", "<>[한글]"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(Describe(Markup::Parse(source)), expected) << source;
}

TEST(Markup, ReplacesBrokenUtf8) {
    EXPECT_EQ(Markup::Parse("a\xFF[i]z").text, "a\uFFFDz");
    // The explicit length of 3 carries the zero byte into the string, where a bare literal would
    // end at it.
    EXPECT_EQ(Markup::Parse(std::string("a\0z", 3)).text, "a\uFFFDz");
    EXPECT_EQ(Markup::Literal("[i]\xC3").text, "[i]\uFFFD");
}

}  // namespace
