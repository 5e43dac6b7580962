#include "engine/draw/Canvas.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr int kEighths = 8;
// More tiles than this means a sprite scaled down to specks, which is not worth a stall.
constexpr int kMostTiles = 10000;

/// Where `point` lies in `rect`, from (0,0) to (1,1).
Vec2 ShareOf(const Rect& rect, Vec2 point) {
    return {(point.x - rect.min.x) / rect.Size().x, (point.y - rect.min.y) / rect.Size().y};
}

/// The point on the edge of the unit square that lies so many turns clockwise from the top.
Vec2 RimPoint(float turns) {
    const Vec2 direction = Vec2::FromAngle(90 - 360 * turns);
    return Vec2(0.5f, 0.5f) + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

/// What two borders are scaled by to fit into `room`.
float Squeeze(float borders, float room) {
    return borders > room ? room / borders : 1;
}

}  // namespace

/// Cuts one sprite into quads.
class Sprite::Painter {
public:
    Painter(const Sprite& sprite, Canvas& canvas)
        : m_hSprite(sprite), m_hPicture(*sprite.m_hPicture), m_hCanvas(canvas), m_hBox(sprite.DrawnBounds()) {}

    void Paint() {
        if (m_hBox.IsEmpty()) return;
        if (m_hSprite.m_nFill == Fill::Radial && m_hSprite.m_fAmount < 1) return PaintRadial();
        const Mode mode = m_hSprite.DrawnMode();
        if (mode == Mode::Sliced) return PaintSliced();
        if (mode == Mode::Tiled) return PaintTiled();
        PaintPartOf(m_hBox, FilledRect());
    }

private:
    Rect FilledRect() const { return m_hSprite.FilledPart(m_hBox); }

    // A part-filled bar is sliced anew rather than cut off, so that it keeps its rounded end.
    void PaintSliced() {
        const auto [left, top, right, bottom] = m_hPicture.SliceBorders();
        const Rect rect = FilledRect();
        const float even = std::min(Squeeze(left + right, m_hBox.Size().x), Squeeze(top + bottom, m_hBox.Size().y));
        const Vec2 scale(std::min(even, Squeeze(left + right, rect.Size().x)),
                         std::min(even, Squeeze(top + bottom, rect.Size().y)));
        const Vec2 near(left, bottom);
        const Vec2 far(right, top);
        const Rect whole{{}, m_hPicture.Size()};
        const Vec2 cuts[] = {rect.min, rect.min + near * scale, rect.max - far * scale, rect.max};
        const Vec2 uvs[] = {{0, 0}, ShareOf(whole, near), ShareOf(whole, whole.max - far), {1, 1}};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                PaintRect({{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}},
                          {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}});
            }
        }
    }

    void PaintTiled() {
        const Rect visible = m_hCanvas.VisibleRect();
        const Rect area = FilledRect().Intersection(Rect::Around(Flipped(visible.Center()), visible.Size()));
        if (area.IsEmpty()) return;
        const Vec2 tile = m_hPicture.Size();
        const Rect firstTile{m_hBox.min, m_hBox.min + tile};
        const Vec2 from = ShareOf(firstTile, area.min);
        const Vec2 to = ShareOf(firstTile, area.max);
        if (!((to.x - from.x + 1) * (to.y - from.y + 1) <= kMostTiles)) return;
        for (int row = ToInt32(from.y); row < to.y; ++row) {
            for (int column = ToInt32(from.x); column < to.x; ++column) {
                const Rect rect{m_hBox.min + tile * Vec2(column, row), m_hBox.min + tile * Vec2(column + 1, row + 1)};
                PaintPartOf(rect, rect.Intersection(area));
            }
        }
    }

    void PaintRadial() {
        const float direction = m_hSprite.m_bReversed ? -1 : 1;
        const auto vertex = [this](Vec2 uv) { return VertexAt(m_hBox.min + m_hBox.Size() * uv, uv); };
        for (int eighth = 0; eighth < m_hSprite.m_fAmount * kEighths; ++eighth) {
            const float from = static_cast<float>(eighth) / kEighths;
            const float to = std::min(from + 1.0f / kEighths, m_hSprite.m_fAmount);
            const Canvas::Vertex last = vertex(RimPoint(to * direction));
            PaintQuad({vertex({0.5f, 0.5f}), vertex(RimPoint(from * direction)), last, last});
        }
    }

    /// Paints `part` of the picture as it would be if stretched over `whole`.
    void PaintPartOf(const Rect& whole, const Rect& part) {
        PaintRect(part, {ShareOf(whole, part.min), ShareOf(whole, part.max)});
    }

    void PaintRect(const Rect& rect, const Rect& uv) {
        if (rect.IsEmpty()) return;
        PaintQuad({VertexAt(rect.min, uv.min), VertexAt({rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}),
                   VertexAt(rect.max, uv.max), VertexAt({rect.min.x, rect.max.y}, {uv.min.x, uv.max.y})});
    }

    void PaintQuad(const Canvas::Quad& quad) { m_hCanvas.DrawQuad(&m_hPicture, quad, m_hSprite.m_nMaterial); }

    Canvas::Vertex VertexAt(Vec2 point, Vec2 uv) const {
        const Vec2 position = Flipped(point);
        Color color = m_hSprite.GetColor();
        if (const auto& gradient = m_hSprite.m_hGradient) {
            color = color * Lerp(gradient->bottom, gradient->top, ShareOf(m_hBox, position).y);
        }
        return {position, uv, color};
    }

    Vec2 Flipped(Vec2 point) const {
        return {m_hSprite.m_bFlipX ? m_hBox.min.x + m_hBox.max.x - point.x : point.x,
                m_hSprite.m_bFlipY ? m_hBox.min.y + m_hBox.max.y - point.y : point.y};
    }

    const Sprite& m_hSprite;
    const Picture& m_hPicture;
    Canvas& m_hCanvas;
    Rect m_hBox;
};

void Sprite::Draw(Canvas& canvas) const {
    if (m_hPicture && m_fAmount > 0 && Alpha() > 0) Painter(*this, canvas).Paint();
}
