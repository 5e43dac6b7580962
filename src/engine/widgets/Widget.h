#pragma once

#include "engine/draw/Drawable.h"

/// A coloured box on a node. By itself it shows nothing, and only marks out room.
class Widget : public Drawable {
public:
    virtual Vec2 Size() const { return m_hSize.value_or(Vec2()); }
    void SetSize(Vec2 size) { m_hSize = size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float width) { SetSize({width, m_hSize ? m_hSize->y : Height()}); }
    void SetHeight(float height) { SetSize({m_hSize ? m_hSize->x : Width(), height}); }

    /// The point of the box that sits on the node: (0,0) is its bottom left, (1,1) its top right.
    Vec2 Pivot() const { return m_hPivot; }
    void SetPivot(Vec2 pivot) { m_hPivot = pivot; }
    /// The box in the node's coordinates.
    Rect Bounds() const { return BoundsFor(Size()); }
    Rect WorldBounds() const { return GetNode().WorldTransform().Apply(Bounds()); }

    Color GetColor() const { return m_hColor; }
    void SetColor(Color color) { m_hColor = color; }
    float Alpha() const { return m_hColor.a; }
    void SetAlpha(float alpha) { m_hColor.a = alpha; }

    void Draw(Canvas& canvas) const override {}

protected:
    /// Nothing until a size is set.
    const std::optional<Vec2>& GivenSize() const { return m_hSize; }
    Rect BoundsFor(Vec2 size) const { return {-m_hPivot * size, size - m_hPivot * size}; }

private:
    std::optional<Vec2> m_hSize;
    Vec2 m_hPivot{0.5f, 0.5f};
    Color m_hColor;
};
