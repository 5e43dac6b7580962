#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/text/TextTexture.h"
#include "engine/widgets/Widget.h"

/// A text with markup (see `Markup`). It is laid out only when measured or drawn, and only if it has changed.
///
/// The widget's colour is that of the letters which markup leaves alone; its alpha fades the outline and shadow too.
class Label : public Widget {
public:
    enum class Overflow {
        /// The box is as large as the text, whose lines do not wrap.
        ResizeFreely,
        /// The text wraps at the given width, and the box is as high as it needs.
        ResizeHeight,
        /// The box stays as given, and the letters get smaller until they fit.
        Shrink,
    };
    enum class VerticalAlign { Top, Center, Bottom };

    const std::string& GetText() const { return m_hRequest.text; }
    void SetText(std::string text) { Change(m_hRequest.text, std::move(text)); }
    /// The text as it reads, without its tags.
    std::string PlainText() const;
    /// Off, brackets are ordinary letters: for what a player typed.
    void SetMarkup(bool on) { Change(m_hRequest.markup, on); }

    Font GetFont() const { return m_hRequest.font; }
    void SetFont(Font font) { Change(m_hRequest.font, font); }
    /// The font that labels start with.
    static void SetDefaultFont(Font font) { s_nDefaultFont = font; }
    float FontSize() const { return m_hRequest.fontSize; }
    void SetFontSize(float size);
    void SetLineGap(float gap) { Change(m_hRequest.lineGap, gap); }

    Overflow GetOverflow() const { return m_nOverflow; }
    void SetOverflow(Overflow overflow) { Change(m_nOverflow, overflow); }
    /// Whether a shrinking label may break its lines first.
    void SetWrap(bool wrap) { Change(m_bWrap, wrap); }

    TextAlign GetAlign() const { return m_hPaint.align; }
    void SetAlign(TextAlign align) { m_hPaint.align = align; }
    void SetVerticalAlign(VerticalAlign align) { m_nVerticalAlign = align; }

    /// A width of 0 suits the outline to the font size.
    void SetOutline(std::optional<Color> color, float width = 0);
    void SetShadow(std::optional<Color> color, Vec2 offset = {0, -2});
    void SetGradient(std::optional<Gradient> gradient) { m_hPaint.gradient = gradient; }
    /// Switches a gradient off and on again without forgetting its colours.
    void SetGradientEnabled(bool enabled) { m_bGradientEnabled = enabled; }

    Vec2 Size() const override;
    /// The room that the text takes as it is shown, after wrapping and shrinking.
    Vec2 TextSize() const { return Layout().Size(); }
    /// Where that room lies, in the node's coordinates.
    Rect TextBounds() const;
    /// The room that the text would take at its full font size, wrapped at `wrapWidth` unless that is 0.
    Vec2 Measure(float wrapWidth = 0) const;
    float ShownFontSize() const { return Layout().FontSize(); }
    int LineCount() const { return Layout().LineCount(); }
    /// A line of the text as it is shown, and where its letters lie in the node's coordinates: the line's own width,
    /// less the leading above and below it.
    struct Line {
        std::string text;
        Rect letters;
    };
    std::vector<Line> Lines() const;

    /// Whether the text leaves its box even at the smallest size.
    bool Overflows() const { return !Layout().Fits(Size()); }
    bool HasMissingGlyphs() const { return Layout().HasMissingGlyphs(); }

    void Draw(Canvas& canvas) const override;

    /// After every change that may alter what the text measures.
    Signal<> onTextChanged;

private:
    template <typename T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = std::move(value);
        m_hLayout.reset();
        onTextChanged.Emit();
    }

    const TextLayout& Layout() const;
    std::shared_ptr<const TextLayout> LayOut(float fontSize, float wrapWidth) const;
    std::shared_ptr<const TextLayout> ShrinkInto(Vec2 box) const;

    static inline Font s_nDefaultFont = Font::Global;

    TextLayout::Request m_hRequest{.font = s_nDefaultFont};
    TextPaint m_hPaint;
    Overflow m_nOverflow = Overflow::ResizeFreely;
    VerticalAlign m_nVerticalAlign = VerticalAlign::Center;
    bool m_bWrap = false;
    bool m_bGradientEnabled = true;

    mutable std::shared_ptr<const TextLayout> m_hLayout;
    mutable std::optional<Vec2> m_hLaidOutFor;
    mutable std::shared_ptr<const TextTexture> m_hTexture;
};
