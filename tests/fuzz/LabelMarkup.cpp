// Lays out label text as a translator might write it: places for values, colour and style tags, line breaks and
// any bytes at all, in one of the game's fonts at a size and wrap width that the input's first bytes choose.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/text/FormatArg.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

constexpr int kFonts = 6;

void Require(bool holds, const char* what) {
    if (holds) return;
    fprintf(stderr, "%s\n", what);
    abort();
}

/// What a label relies on: valid UTF-8, and spans in order that start inside the text and on a letter.
void Check(const Markup& markup) {
    Require(Markup::Literal(markup.text).text == markup.text, "not UTF-8, since mending changes it");
    Require(!markup.spans.empty() && markup.spans.front().start == 0, "the first span does not start at 0");
    for (size_t i = 1; i < markup.spans.size(); ++i) {
        const size_t start = markup.spans[i].start;
        Require(start > markup.spans[i - 1].start && start < markup.text.size(), "spans out of order");
        Require((static_cast<unsigned char>(markup.text[start]) & 0xC0) != 0x80, "a span starts inside a letter");
        Require(&markup.LookAt(start) == &markup.spans[i].look, "the look of a span is not found at its start");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (PrepareFuzzing(), true);
    std::ignore = ready;

    FuzzInput input(data, size);
    const uint8_t font = input.Choice();
    const uint8_t fontSize = input.Choice();
    const uint8_t wrap = input.Choice();
    std::string text(input.Rest());

    try {
        text = FillFormat(text, {12345, 0.5f, "[FF0000]Gold[-]", Text("Tester")});
    } catch (const FormatError&) {
        // The text stays as it was written, and is laid out all the same.
    }
    Check(Markup::Parse(text));
    Check(Markup::Literal(text));

    TextLayout::Request request{.text = text,
                                .markup = (font & 0x80) == 0,
                                .font = static_cast<Font>((font & 0x7F) % kFonts),
                                .fontSize = 1.0f + fontSize,
                                .wrapWidth = 4.0f * wrap};
    const TextLayout layout(request);
    Require(layout.LineCount() >= 1 || text.empty(), "a text without lines");
    std::ignore = layout.Fits(layout.Size());
    return 0;
}
