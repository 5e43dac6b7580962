#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/layout/LayoutSource.h"
#include "engine/scene/Component.h"

/// What a layout says about the size and place of one element, and about how it places its children.
struct BoxRules {
    enum class Flow { Stack, Row, Column, Grid };
    enum class Justify { Start, Center, End, Between };

    /// A width or a height.
    struct Extent {
        enum class Kind { Unset, Auto, Fixed, Fraction, Fill };
        Kind kind = Kind::Unset;
        /// Units, a fraction of the parent, or a weight among those that fill.
        float value = 0;
    };

    /// Room on each side.
    struct Edges {
        float top = 0;
        float right = 0;
        float bottom = 0;
        float left = 0;

        Vec2 Sum() const { return {left + right, top + bottom}; }
        Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    };

    Extent width;
    Extent height;
    Vec2 minSize;
    float maxWidth = std::numeric_limits<float>::max();
    Edges padding;
    Edges margin;
    /// Like `align` and `pivot`, a point of a box from (0, 0), its lower left corner, to (1, 1).
    std::optional<Vec2> anchor;
    std::optional<Vec2> offset;
    Vec2 pivot{0.5f, 0.5f};

    Flow flow = Flow::Stack;
    Justify justify = Justify::Start;
    Vec2 align{0.5f, 0.5f};
    Vec2 gap;
    int columns = 1;
    std::optional<Vec2> cell;
    bool reflow = false;
};

/// A text that gives a box its size.
class BoxText {
public:
    virtual ~BoxText() = default;

    virtual float NaturalWidth() = 0;
    virtual float HeightAt(float width) = 0;
    /// Changes whenever the answers above may have.
    virtual size_t Stamp() const = 0;
};

/// The rectangle of a laid-out node. It is enabled only if it must watch for a reason to lay out again.
class LayoutBox : public Component {
public:
    LayoutBox(std::shared_ptr<const SourceElement> source, const BoxRules& rules);

    /// The expanded element that the node was made from.
    const SourceElement& Source() const { return *m_hSource; }
    BoxRules& Rules() { return m_hRules; }
    Vec2 Size() const { return m_hSize; }
    /// In the node's own coordinates.
    Rect LocalRect() const { return {-(m_hSize * m_hRules.pivot), m_hSize - m_hSize * m_hRules.pivot}; }

    /// Without either of these, an automatic size comes from the children.
    void SetNaturalSize(Vec2 size) { m_hNaturalSize = size; }
    void SetText(std::unique_ptr<BoxText> text) { m_hText = std::move(text); }

    void WhenResized(std::function<void(Vec2 size)> listener) { m_hResizeListeners.push_back(std::move(listener)); }
    void WhenMoved(std::function<void(Vec2 shift)> listener) { m_hMoveListeners.push_back(std::move(listener)); }

    void Adopt(LayoutBox& child);
    /// Lays out a box that belongs to no other, inside `room`.
    void PlaceAlone(const Rect& room);
    void Reflow();
    void Resize(Vec2 size);

private:
    using Boxes = std::vector<LayoutBox*>;
    using Flow = BoxRules::Flow;
    using Kind = BoxRules::Extent::Kind;

    /// Whether texts count at their full width, or shrunk as far as they will go.
    enum class Texts { Full, Squeezed };

    void LateUpdate() override;
    size_t Stamp() const;
    bool IsRigid() const { return m_hRules.width.kind == Kind::Fixed && m_hRules.height.kind == Kind::Fixed; }

    // LayoutBoxMeasure.cpp
    Boxes OwnChildren() const;
    Boxes SizingChildren() const;
    bool FloatsIn(const LayoutBox& parent) const;
    bool StretchesAcross(const LayoutBox& parent) const;
    bool StretchesDown(const LayoutBox& parent) const;
    float NaturalWidth(Texts texts);
    float ContentWidth(Texts texts);
    float NaturalHeight(float width);
    float ContentHeight(float innerWidth);
    float WidthIn(float room, bool stretch);
    float HeightIn(float room, float width, bool stretch);
    std::vector<float> RowWidths(const Boxes& children, float innerWidth) const;
    std::vector<float> ColumnHeights(const Boxes& children, const std::vector<float>& widths, float innerHeight) const;
    Vec2 CellSize(const Boxes& children, float innerWidth) const;

    // LayoutBox.cpp
    void PlaceIn(const Rect& room, Vec2 size, Vec2 align);
    void PlaceOver(const Rect& room, const LayoutBox& parent);
    void PlaceChildren();
    void PlaceRow(const Boxes& children, const Rect& inner);
    void PlaceColumn(const Boxes& children, const Rect& inner);
    void PlaceGrid(const Boxes& children, const Rect& inner);

    std::shared_ptr<const SourceElement> m_hSource;
    BoxRules m_hRules;
    std::optional<Vec2> m_hNaturalSize;
    std::unique_ptr<BoxText> m_hText;
    Ref<LayoutBox> m_hParent;
    std::vector<Ref<LayoutBox>> m_hChildren;
    std::vector<std::function<void(Vec2)>> m_hResizeListeners;
    std::vector<std::function<void(Vec2)>> m_hMoveListeners;
    Rect m_hRoom;
    Vec2 m_hSize;
    Vec2 m_hPosition;
    size_t m_nStamp = 0;
    bool m_bPlaced = false;
};
