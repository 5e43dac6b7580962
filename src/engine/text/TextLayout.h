#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"

// The text libraries' own names for a layout and a drawing context, declared so that callers need not include them.
struct _PangoLayout;  // NOLINT(bugprone-reserved-identifier)
struct _cairo;        // NOLINT(bugprone-reserved-identifier)

enum class TextAlign { Left, Center, Right };

/// How much of the spare room goes to the left of a text.
constexpr float ShareToTheLeft(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

/// A text shaped and broken into lines. It never changes, and equal requests share one.
class TextLayout {
public:
    struct Request {
        std::string text;
        bool markup = true;
        Font font = Font::Global;
        float fontSize = 16;
        /// Lines break at this width; 0 breaks them only where the text does.
        float wrapWidth = 0;
        /// Extra room between lines.
        float lineGap = 0;

        bool operator==(const Request&) const = default;
    };

    /// One line as it was broken: what it reads and how wide it is.
    struct Line {
        std::string text;
        float width;
    };

    /// A stretch of one line that has a single font and look.
    struct Run {
        const Markup::Look& look;
        float lineTop;
        bool slender;
    };

    static std::shared_ptr<const TextLayout> Of(const Request& request);
    /// How many texts have been laid out so far, for checking that unchanged ones are not.
    static int Count();

    explicit TextLayout(const Request& request);
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    ~TextLayout();

    Vec2 Size() const { return m_hSize; }
    float FontSize() const { return m_fFontSize; }
    float LineHeight() const;
    int LineCount() const { return m_nLines; }
    /// Top to bottom; each is `LineHeight()` high, with the line gap between them.
    std::vector<Line> Lines() const;
    float LineGap() const { return m_fLineGap; }
    bool HasMissingGlyphs() const;
    /// Whether some word was too long for a line of its own.
    bool SplitsWord() const;
    /// Whether the letters stay inside `box`; the room above and below them may stick out.
    bool Fits(Vec2 box) const;

    /// Makes each run in turn the path of `context` (origin at the text's top left, y down) and calls `paint`.
    void Trace(_cairo* context, TextAlign align, const std::function<void(const Run&)>& paint) const;

private:
    Markup m_hMarkup;
    float m_fFontSize;
    float m_fLineGap;
    _PangoLayout* m_hLayout;
    int m_nLines = 0;
    Vec2 m_hSize;
};
