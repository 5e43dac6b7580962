#include "engine/widgets/Label.h"

#include "engine/draw/Canvas.h"

namespace {

constexpr float kSmallestShrunkSize = 8;
constexpr float kShrinkStep = 0.5f;
constexpr float kLargestFontSize = 400;

}  // namespace

std::string Label::PlainText() const {
    return (m_hRequest.markup ? Markup::Parse(GetText()) : Markup::Literal(GetText())).text;
}

void Label::SetFontSize(float size) {
    Change(m_hRequest.fontSize, size > 1 ? std::min(size, kLargestFontSize) : 1);
}

void Label::SetOutline(std::optional<Color> color, float width) {
    m_hPaint.outline = color;
    m_hPaint.outlineWidth = width;
}

void Label::SetShadow(std::optional<Color> color, Vec2 offset) {
    m_hPaint.shadow = color;
    m_hPaint.shadowOffset = offset;
}

Vec2 Label::Size() const {
    if (!GivenSize() || m_nOverflow == Overflow::ResizeFreely) return TextSize();
    if (m_nOverflow == Overflow::ResizeHeight) return {GivenSize()->x, TextSize().y};
    return *GivenSize();
}

Rect Label::TextBounds() const {
    const Rect box = Bounds();
    const Vec2 size = TextSize();
    const float up = m_nVerticalAlign == VerticalAlign::Bottom ? 0 : m_nVerticalAlign == VerticalAlign::Top ? 1 : 0.5f;
    const Vec2 corner = box.min + (box.Size() - size) * Vec2(ShareToTheLeft(m_hPaint.align), up);
    return {corner, corner + size};
}

std::vector<Label::Line> Label::Lines() const {
    const TextLayout& layout = Layout();
    const Rect box = TextBounds();
    const float leading = (layout.LineHeight() - layout.FontSize()) / 2;
    std::vector<Line> lines;
    float top = box.max.y;
    for (TextLayout::Line& line : layout.Lines()) {
        const float left = box.min.x + (box.Size().x - line.width) * ShareToTheLeft(m_hPaint.align);
        lines.push_back(
            {std::move(line.text), {{left, top - layout.LineHeight() + leading}, {left + line.width, top - leading}}});
        top -= layout.LineHeight() + layout.LineGap();
    }
    return lines;
}

Vec2 Label::Measure(float wrapWidth) const {
    return LayOut(FontSize(), wrapWidth)->Size();
}

void Label::Draw(Canvas& canvas) const {
    if (GetText().empty() || Alpha() <= 0) return;
    const TextLayout& layout = Layout();
    TextPaint paint = m_hPaint;
    paint.color = GetColor().WithAlpha(1);
    if (!m_bGradientEnabled) paint.gradient.reset();
    if (!m_hTexture || !m_hTexture->Shows(layout, paint)) {
        m_hTexture = std::make_shared<const TextTexture>(m_hLayout, paint);
    }

    const Rect text = TextBounds();
    const Vec2 margin(m_hTexture->Margin(), m_hTexture->Margin());
    canvas.DrawRect(m_hTexture.get(), {text.min - margin, text.max + margin}, Canvas::kWholeTexture,
                    Color::White.WithAlpha(Alpha()));
}

const TextLayout& Label::Layout() const {
    const std::optional<Vec2> box = m_nOverflow == Overflow::ResizeFreely ? std::nullopt : GivenSize();
    if (m_hLayout && box == m_hLaidOutFor) return *m_hLayout;
    m_hLaidOutFor = box;
    m_hLayout = box && m_nOverflow == Overflow::Shrink ? ShrinkInto(*box) : LayOut(FontSize(), box ? box->x : 0);
    return *m_hLayout;
}

std::shared_ptr<const TextLayout> Label::LayOut(float fontSize, float wrapWidth) const {
    TextLayout::Request request = m_hRequest;
    request.fontSize = fontSize;
    request.wrapWidth = wrapWidth;
    return TextLayout::Of(request);
}

std::shared_ptr<const TextLayout> Label::ShrinkInto(Vec2 box) const {
    const auto atStep = [&](int step) { return LayOut(FontSize() - step * kShrinkStep, m_bWrap ? box.x : 0); };
    const auto suits = [&](const TextLayout& layout) { return layout.Fits(box) && !layout.SplitsWord(); };
    if (auto full = atStep(0); suits(*full)) return full;

    int tooLarge = 0;
    int smallEnough = std::max(0, ToInt32((FontSize() - kSmallestShrunkSize) / kShrinkStep));
    while (smallEnough - tooLarge > 1) {
        const int middle = (tooLarge + smallEnough) / 2;
        (suits(*atStep(middle)) ? smallEnough : tooLarge) = middle;
    }
    return atStep(smallEnough);
}
