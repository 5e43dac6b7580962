/*
 * Turns the draw order into screen quads. Each entry's placement is stored first, then its
 * drawable calls back into the drawing methods, which all end in DrawQuad. There positions, tint
 * and clip are applied, unseen quads are dropped and the rest join the last batch or open a new
 * one.
 */
#include "engine/draw/Canvas.h"

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Drawable.h"

namespace {

Canvas::Quad QuadOf(const Rect& rect, const Rect& uv, Color color) {
    return {{{rect.min, uv.min, color},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
             {rect.max, uv.max, color},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}}};
}

// Half-transparent red (1, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) when additive.
// With alpha 0 nothing behind is dimmed, so additive and normal quads can share a batch.
Color Premultiplied(Color color, Material material) {
    const float alpha = Clamp01(color.a);
    return {Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha,
            material == Material::Additive ? 0 : alpha};
}

// The area of the parallelogram over three corners, which for a rectangle is its whole area.
float SpannedArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs(Affine{b - a, c - a, {}}.Determinant());
}

}  // namespace

void Canvas::DrawScene() {
    m_hQuads.clear();
    m_hBatches.clear();
    const DrawOrder order;
    for (const DrawOrder::Entry& entry : order.Entries()) DrawEntry(entry);
}

void Canvas::DrawEntry(const DrawOrder::Entry& entry) {
    // The order also holds items that draw nothing, such as touch areas; the cast skips them.
    const auto* drawable = dynamic_cast<const Drawable*>(entry.item);
    if (!drawable || entry.placement.clip.IsEmpty()) return;
    // A copy, so that ClipTo narrows the clip for this drawable alone.
    m_hPlacement = entry.placement;
    Shielded([&] { drawable->Draw(*this); });
}

void Canvas::DrawPicture(const Picture& picture, const Affine& transform, Color color, Material material) {
    DrawRect(&picture, picture.Bounds(), kWholeTexture, transform, color, material);
}

void Canvas::DrawRect(const Texture* texture, const Rect& rect, const Rect& uv, const Affine& transform, Color color,
                      Material material) {
    Quad quad = QuadOf(rect, uv, color);
    for (Vertex& vertex : quad) vertex.position = transform.Apply(vertex.position);
    DrawQuad(texture, quad, material);
}

void Canvas::DrawRect(const Texture* texture, const Rect& rect, const Rect& uv, Color color, Material material) {
    DrawQuad(texture, QuadOf(rect, uv, color), material);
}

void Canvas::DrawQuad(const Texture* texture, Quad quad, Material material) {
    bool hasColor = false;
    for (Vertex& vertex : quad) {
        vertex.position = m_hPlacement.toScreen.Apply(vertex.position);
        // The renderer refuses a whole batch for one coordinate that rounding has pushed past the edge.
        vertex.uv = {Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)};
        hasColor = hasColor || vertex.color.a > 0;
        vertex.color = Premultiplied(vertex.color * m_hPlacement.tint, material);
    }
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& vertex : quad) bounds = bounds.Union({vertex.position, vertex.position});
    const float area = SpannedArea(quad[0].position, quad[1].position, quad[2].position);
    // Leaves before BatchFor, so that a dropped quad opens no batch. The area is not finite when
    // one of the three corners is not.
    if (!hasColor || !std::isfinite(area) || bounds.Intersection(m_hPlacement.clip).IsEmpty()) return;

    Batch& batch = BatchFor(texture, material == Material::Grey);
    const float textureShare = SpannedArea(quad[0].uv, quad[1].uv, quad[2].uv);
    // A quad of 100 by 100 that shows a quarter of its texture counts as 10000 / 0.25 = 40000. A
    // quad that spans no texture area is left out, which avoids dividing by zero.
    if (textureShare > 0) batch.textureArea = std::max(batch.textureArea, area / textureShare);
    ++batch.quadCount;
    m_hQuads.push_back(quad);
}

void Canvas::ClipTo(const Rect& rect) {
    m_hPlacement.clip = m_hPlacement.clip.Intersection(m_hPlacement.toScreen.Apply(rect));
}

Rect Canvas::VisibleRect() const {
    return m_hPlacement.toScreen.Inverse().Apply(m_hPlacement.clip);
}

Canvas::Batch& Canvas::BatchFor(const Texture* texture, bool grey) {
    if (!m_hBatches.empty()) {
        Batch& last = m_hBatches.back();
        if (last.texture.get() == texture && last.grey == grey && last.clip == m_hPlacement.clip) return last;
    }
    // The new batch starts at the current number of quads, so this must run before its first quad
    // is added.
    m_hBatches.push_back({texture ? texture->shared_from_this() : nullptr, grey, m_hPlacement.clip, m_hQuads.size()});
    return m_hBatches.back();
}
