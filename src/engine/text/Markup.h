#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A text with its tags taken out, and the looks that they gave to its parts.
///
/// The tags, in either case, are [RRGGBB] and [-], and [i], [s], [sub] and [sup], each ended by [/i] and so on.
/// They need not balance, and anything else in brackets is ordinary text.
struct Markup {
    enum class Script { Normal, Sub, Super };

    struct Look {
        std::optional<uint32_t> rgb;
        bool italic = false;
        bool struck = false;
        Script script = Script::Normal;

        bool operator==(const Look&) const = default;
    };

    /// A look that holds from the byte `start` of the text to the next span.
    struct Span {
        size_t start = 0;
        Look look;
    };

    static Markup Parse(std::string_view source);
    /// The text as it stands, for what a player typed.
    static Markup Literal(std::string_view source);

    const Look& LookAt(size_t byte) const;

    /// Always valid UTF-8: a broken sequence has become a replacement character.
    std::string text;
    /// Never empty; the first starts at 0.
    std::vector<Span> spans{Span{}};
};
