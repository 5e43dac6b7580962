#pragma once

#include "engine/draw/DrawOrder.h"
#include "engine/widgets/Sprite.h"

/// Whether what `entry` draws is a picture that hides the whole of `rect` on the screen: all of it drawn, plainly and
/// near enough opaque.
inline bool Hides(const DrawOrder::Entry& entry, const Rect& rect) {
    // As opaque as this, a picture hides what lies beneath it.
    constexpr float kOpaque = 0.8f;
    const auto* sprite = dynamic_cast<const Sprite*>(entry.item);
    if (!sprite || !sprite->GetPicture() || sprite->FillAmount() < 1 || sprite->GetMaterial() != Material::Normal) {
        return false;
    }
    if (sprite->Alpha() * entry.placement.tint.a < kOpaque) return false;
    const Rect drawn = entry.placement.toScreen.Apply(sprite->DrawnBounds()).Intersection(entry.placement.clip);
    return drawn.Intersection(rect) == rect;
}
