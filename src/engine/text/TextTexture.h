#pragma once

#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/draw/Gradient.h"
#include "engine/draw/Texture.h"
#include "engine/text/TextLayout.h"

/// How a text is coloured in.
struct TextPaint {
    TextAlign align = TextAlign::Center;
    /// For all that markup does not colour.
    Color color;
    /// Multiplies the colours from the top to the bottom of each line.
    std::optional<Gradient> gradient;
    std::optional<Color> outline;
    /// How far the outline reaches beyond the letters; 0 suits it to the font size.
    float outlineWidth = 0;
    std::optional<Color> shadow;
    Vec2 shadowOffset{0, -2};

    bool operator==(const TextPaint&) const = default;
};

/// A laid-out text with its colours, outline and shadow.
class TextTexture : public Texture {
public:
    TextTexture(std::shared_ptr<const TextLayout> layout, const TextPaint& paint);

    bool Shows(const TextLayout& layout, const TextPaint& paint) const;
    /// How far the texture reaches beyond each side of the text.
    float Margin() const;
    Image Rasterise(float density) const override;

private:
    float OutlineWidth() const;
    void PaintSilhouette(_cairo* context, Color color, Vec2 offset) const;
    void PaintLetters(_cairo* context) const;
    void ChooseFill(_cairo* context, const TextLayout::Run& run) const;

    std::shared_ptr<const TextLayout> m_hLayout;
    TextPaint m_hPaint;
};
