/*
 * Paints a laid-out text into an image in up to three passes over the same layout: shadow,
 * outline, then letters, each covering the one before. The first two are silhouettes in one flat
 * colour, while the letters choose their fill run by run. Rasterise shifts the drawing by Margin,
 * so whatever reaches beyond the text's box must be counted there.
 */
#include "engine/text/TextTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/CairoImage.h"

namespace {

// Shares of the font size.
constexpr float kThickening = 0.06f;
constexpr float kOutlineGrowth = 0.105f;
constexpr float kOutlineDrop = 0.04f;
constexpr float kOverhang = 0.3f;

constexpr float kThinnestOutline = 1;
constexpr float kLongestSide = 8192;

void AddStop(cairo_pattern_t* pattern, double offset, Color color) {
    cairo_pattern_add_color_stop_rgb(pattern, offset, color.r, color.g, color.b);
}

void FillAndStroke(cairo_t* context, float strokeWidth) {
    // Keeps the path so that the stroke can follow the same edge. A stroke of width 0 draws
    // nothing and leaves only the fill.
    cairo_fill_preserve(context);
    cairo_set_line_width(context, strokeWidth);
    cairo_stroke(context);
}

}  // namespace

TextTexture::TextTexture(std::shared_ptr<const TextLayout> layout, const TextPaint& paint)
    : m_hLayout(std::move(layout)), m_hPaint(paint) {}

bool TextTexture::Shows(const TextLayout& layout, const TextPaint& paint) const {
    // Comparing addresses suffices for layouts shared through TextLayout::Of; an equal one built
    // separately counts as different. Holding the layout keeps its address from being reused.
    return m_hLayout.get() == &layout && m_hPaint == paint;
}

float TextTexture::Margin() const {
    const Vec2 offset = m_hPaint.shadow ? m_hPaint.shadowOffset : Vec2{};
    // One margin serves all four sides, hence the larger offset. At size 20 with the automatic
    // outline and a shadow at {0, -2} it is 6 + 3.1 + 2, rounded up to 12.
    return std::ceil(kOverhang * m_hLayout->FontSize() + OutlineWidth() +
                     std::max(std::abs(offset.x), std::abs(offset.y)));
}

Image TextTexture::Rasterise(float density) const {
    const float margin = Margin();
    const Vec2 size = m_hLayout->Size() + Vec2{2 * margin, 2 * margin};
    const auto pixels = [density](float side) {
        return static_cast<int>(std::min(std::ceil(side * density), kLongestSide));
    };
    Image image(pixels(size.x), pixels(size.y));

    const CairoContext context = ContextOver(image);
    // Scales by the real pixel counts, not by `density`, so that a side capped at 8192 squeezes
    // the text instead of cropping it.
    cairo_scale(context.get(), image.width / size.x, image.height / size.y);
    cairo_translate(context.get(), margin, margin);
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
    if (m_hPaint.shadow) {
        PaintSilhouette(context.get(), *m_hPaint.shadow, m_hPaint.shadowOffset);
    }
    if (m_hPaint.outline) {
        PaintSilhouette(context.get(), *m_hPaint.outline, {0, -kOutlineDrop * m_hLayout->FontSize()});
    }
    PaintLetters(context.get());
    return image;
}

float TextTexture::OutlineWidth() const {
    if (!m_hPaint.outline) {
        return 0;
    }
    return m_hPaint.outlineWidth > 0 ? m_hPaint.outlineWidth
                                     : kThinnestOutline + kOutlineGrowth * m_hLayout->FontSize();
}

void TextTexture::PaintSilhouette(cairo_t* context, Color color, Vec2 offset) const {
    // A stroke is centred on the letter's edge and only half of it shows outside, hence the
    // doubling. The minimum matches the thickening of slender letters, for a shadow without an
    // outline.
    const float strokeWidth = std::max(2 * OutlineWidth(), kThickening * m_hLayout->FontSize());
    // As a group, so that a translucent colour does not darken where letters overlap.
    cairo_push_group(context);
    // Offsets count y upwards and cairo downwards, so {0, -2} lands 2 lower.
    cairo_translate(context, offset.x, -offset.y);
    cairo_set_source_rgb(context, color.r, color.g, color.b);
    m_hLayout->Trace(context, m_hPaint.align, [&](const TextLayout::Run&) { FillAndStroke(context, strokeWidth); });
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, color.a);
}

void TextTexture::PaintLetters(cairo_t* context) const {
    m_hLayout->Trace(context, m_hPaint.align, [&](const TextLayout::Run& run) {
        ChooseFill(context, run);
        FillAndStroke(context, run.slender ? kThickening * m_hLayout->FontSize() : 0);
    });
}

void TextTexture::ChooseFill(cairo_t* context, const TextLayout::Run& run) const {
    const Color color = run.look.rgb ? Color::FromRgb(*run.look.rgb) : m_hPaint.color;
    if (!m_hPaint.gradient) {
        cairo_set_source_rgb(context, color.r, color.g, color.b);
        return;
    }
    // The letters take up about this part of their line's height.
    constexpr double kLettersTop = 0.2;
    constexpr double kLettersBottom = 0.8;
    // Spans this run's own line, so each line repeats the gradient. At a line height of 20 the
    // colours blend from 4 to 16 below the top and stay flat outside that.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, run.lineTop, 0, run.lineTop + m_hLayout->LineHeight());
    AddStop(pattern, kLettersTop, color * m_hPaint.gradient->top);
    AddStop(pattern, kLettersBottom, color * m_hPaint.gradient->bottom);
    cairo_set_source(context, pattern);
    // The context keeps its own reference, so the pattern lasts until the painting is done.
    cairo_pattern_destroy(pattern);
}
