/*
 * Splits tagged text into plain UTF-8 and the spans of looks that apply to it. Parse mends the
 * bytes first, then either lets TagReader consume a tag and update its current look, or copies one
 * byte to the output. A span opens only when a byte is copied under a new look, so tags with
 * nothing between them leave no empty span, and the starts rise strictly, as the binary search in
 * LookAt needs.
 */
#include "engine/text/Markup.h"

#include <glib.h>

#include <algorithm>
#include <charconv>

namespace {

constexpr size_t kColorDigits = 6;
// Six digits and two brackets. A closing bracket farther off cannot end a tag, so the search for
// it stops here.
constexpr size_t kLongestTag = kColorDigits + 2;

std::string ValidUtf8(std::string_view source) {
    // An empty view may hold a null pointer, for which GLib would return no string to copy.
    if (source.empty()) {
        return {};
    }
    gchar* mended = g_utf8_make_valid(source.data(), static_cast<gssize>(source.size()));
    std::string text = mended;
    g_free(mended);
    return text;
}

std::optional<uint32_t> ParseColor(std::string_view tag) {
    uint32_t rgb = 0;
    const char* end = tag.data() + tag.size();
    // from_chars is given the end, so the text need not be terminated.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    if (tag.size() != kColorDigits || std::from_chars(tag.data(), end, rgb, 16).ptr != end) {
        return std::nullopt;
    }
    return rgb;
}

/// Follows the tags of one text.
class TagReader {
public:
    const Markup::Look& CurrentLook() const { return m_hLook; }

    /// Obeys the tag that `text` starts with and returns its length, or 0 if there is none.
    size_t Read(std::string_view text) {
        const size_t close = text.starts_with('[') ? text.substr(0, kLongestTag).find(']') : std::string_view::npos;
        if (close == std::string_view::npos) {
            return 0;
        }
        std::string tag(text.substr(1, close - 1));
        std::ranges::transform(tag, tag.begin(), g_ascii_tolower);
        return ReadColor(tag) || ReadSwitch(tag) ? close + 1 : 0;
    }

private:
    bool ReadColor(std::string_view tag) {
        if (const auto rgb = ParseColor(tag)) {
            // Saves the colour in force before the tag, which may be none, so that [-] goes back
            // one step: in [FF0000]a[00FF00]b[-]c the c is red again.
            m_hOuterColors.push_back(m_hLook.rgb);
            m_hLook.rgb = rgb;
            return true;
        }
        if (tag == "-" && !m_hOuterColors.empty()) {
            m_hLook.rgb = m_hOuterColors.back();
            m_hOuterColors.pop_back();
        }
        // Without an open colour, [-] changes nothing but still counts as a tag and vanishes from
        // the text.
        return tag == "-";
    }

    bool ReadSwitch(std::string_view tag) {
        const bool on = !tag.starts_with('/');
        const std::string_view name = on ? tag : tag.substr(1);
        if (name == "i") {
            m_hLook.italic = on;
        } else if (name == "s") {
            m_hLook.struck = on;
        } else if (name == "sub") {
            m_hLook.script = on ? Markup::Script::Sub : Markup::Script::Normal;
        } else if (name == "sup") {
            m_hLook.script = on ? Markup::Script::Super : Markup::Script::Normal;
        } else {
            return false;
        }
        return true;
    }

    Markup::Look m_hLook;
    std::vector<std::optional<uint32_t>> m_hOuterColors;
};

}  // namespace

Markup Markup::Parse(std::string_view source) {
    const std::string valid = ValidUtf8(source);
    Markup markup;
    TagReader tags;
    for (std::string_view rest = valid; !rest.empty();) {
        if (const size_t length = tags.Read(rest)) {
            rest.remove_prefix(length);
            continue;
        }
        if (markup.text.empty()) {
            // Tags ahead of the first byte rewrite the initial span instead of adding one, which
            // keeps its start at 0.
            markup.spans.front().look = tags.CurrentLook();
        } else if (markup.spans.back().look != tags.CurrentLook()) {
            markup.spans.push_back({markup.text.size(), tags.CurrentLook()});
        }
        markup.text += rest.front();
        rest.remove_prefix(1);
    }
    return markup;
}

Markup Markup::Literal(std::string_view source) {
    return {.text = ValidUtf8(source)};
}

const Markup::Look& Markup::LookAt(size_t byte) const {
    // Finds the first span that starts after the byte and steps back one: with starts 0 and 5,
    // byte 4 gets the first look and byte 5 the second. The start at 0 guarantees that there is a
    // span to step back to.
    return std::prev(std::ranges::upper_bound(spans, byte, {}, &Span::start))->look;
}
