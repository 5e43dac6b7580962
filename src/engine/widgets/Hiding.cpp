#include "engine/widgets/Hiding.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/draw/Canvas.h"
#include "engine/widgets/Sprite.h"

namespace {

/// As opaque as this, a picture hides what lies beneath it.
constexpr float kOpaque = 0.8f;
/// The rect is looked at in points about this far apart, in layout units, and in no more than so many along a side.
constexpr float kStep = 2;
constexpr int kMostAlong = 32;
/// A few points at the edge of a rounded picture, or of a text that it all but covers, still leave it wholly hidden.
constexpr float kWhole = 0.97f;
/// Pictures whose pixels are kept for looking up, at most.
constexpr size_t kMostKept = 256;

const Image& PixelsOf(const std::shared_ptr<const Texture>& texture) {
    static std::map<std::shared_ptr<const Texture>, Image> kept;
    if (const auto found = kept.find(texture); found != kept.end()) return found->second;
    if (kept.size() >= kMostKept) kept.clear();
    return kept.emplace(texture, texture->Rasterise(1)).first->second;
}

/// The picture's opacity at `point` on the screen, where a quad drawn of it lies there.
std::optional<float> OpacityAt(const Canvas::Quad& quad, const Image& pixels, Vec2 point) {
    for (const auto [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
        const Affine corner{quad[b].position - quad[a].position, quad[c].position - quad[a].position, quad[a].position};
        if (corner.Determinant() == 0) continue;
        const Vec2 weight = corner.Inverse().Apply(point);
        if (weight.x < 0 || weight.y < 0 || weight.x + weight.y > 1) continue;
        const auto blend = [&](auto of) {
            return of(quad[a]) + (of(quad[b]) - of(quad[a])) * weight.x + (of(quad[c]) - of(quad[a])) * weight.y;
        };
        const Vec2 uv = blend([](const Canvas::Vertex& vertex) { return vertex.uv; });
        const float tint = blend([](const Canvas::Vertex& vertex) { return vertex.color.a; });
        if (pixels.width == 0 || pixels.height == 0) return tint;
        const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(pixels.width)), 0, pixels.width - 1);
        const int y =
            std::clamp(static_cast<int>((1 - uv.y) * static_cast<float>(pixels.height)), 0, pixels.height - 1);
        return tint * static_cast<float>(pixels.At(x, y) >> 24) / 255;
    }
    return std::nullopt;
}

int PointsAlong(float length) {
    return std::clamp(static_cast<int>(length / kStep), 1, kMostAlong);
}

}  // namespace

std::vector<Vec2> PointsOf(const Rect& rect) {
    if (rect.IsEmpty()) return {};
    const int across = PointsAlong(rect.Size().x);
    const int up = PointsAlong(rect.Size().y);
    std::vector<Vec2> points;
    for (int row = 0; row < up; ++row) {
        for (int column = 0; column < across; ++column) {
            points.push_back(rect.min + rect.Size() * Vec2((static_cast<float>(column) + 0.5f) / across,
                                                           (static_cast<float>(row) + 0.5f) / up));
        }
    }
    return points;
}

std::vector<bool> HiddenAt(const DrawOrder::Entry& entry, const Rect& rect) {
    const auto* sprite = dynamic_cast<const Sprite*>(entry.item);
    if (!sprite || !sprite->GetPicture() || sprite->GetMaterial() != Material::Normal) return {};
    const Rect reach = entry.placement.toScreen.Apply(sprite->DrawnBounds()).Intersection(entry.placement.clip);
    if (reach.Intersection(rect).IsEmpty()) return {};

    const std::vector<Vec2> points = PointsOf(rect);
    std::vector<bool> hidden(points.size());
    Canvas canvas;
    canvas.DrawEntry(entry);
    for (const Canvas::Batch& batch : canvas.Batches()) {
        if (!batch.texture) continue;
        const Image& pixels = PixelsOf(batch.texture);
        for (size_t i = 0; i < points.size(); ++i) {
            if (hidden[i] || !batch.clip.Contains(points[i])) continue;
            for (size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount && !hidden[i]; ++quad) {
                hidden[i] = OpacityAt(canvas.Quads()[quad], pixels, points[i]).value_or(0.0f) >= kOpaque;
            }
        }
    }
    return hidden;
}

float HiddenShare(const DrawOrder::Entry& entry, const Rect& rect) {
    const std::vector<bool> hidden = HiddenAt(entry, rect);
    if (hidden.empty()) return 0;
    return static_cast<float>(std::ranges::count(hidden, true)) / static_cast<float>(hidden.size());
}

bool IsWhollyHidden(const std::vector<bool>& hidden) {
    return !hidden.empty() &&
           static_cast<float>(std::ranges::count(hidden, true)) >= kWhole * static_cast<float>(hidden.size());
}

bool Hides(const DrawOrder::Entry& entry, const Rect& rect) {
    return IsWhollyHidden(HiddenAt(entry, rect));
}
