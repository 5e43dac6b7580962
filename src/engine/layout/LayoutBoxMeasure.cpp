// How large a box wants to be. Widths are settled first, because the height of wrapped text depends on them.

#include "engine/layout/LayoutBox.h"

namespace {

// A text gives way to its neighbours down to this width.
constexpr float kNarrowestText = 24;

// The test also keeps `count - 1` from wrapping when there is nothing to space.
float Gaps(size_t count, float gap) {
    return count > 1 ? gap * (count - 1) : 0;
}

}  // namespace

// Code may have destroyed a child or moved it elsewhere.
LayoutBox::Boxes LayoutBox::OwnChildren() const {
    Boxes children;
    for (const Ref<LayoutBox>& handle : m_hChildren) {
        LayoutBox* child = handle.Get();
        if (child && child->GetNode().Parent().Get() == &GetNode()) children.push_back(child);
    }
    return children;
}

// The children that share the room of the flow and give an automatic size. Inactive ones are left
// out only if the box reflows; otherwise they keep their place.
LayoutBox::Boxes LayoutBox::SizingChildren() const {
    Boxes children = OwnChildren();
    std::erase_if(children, [this](const LayoutBox* child) {
        return child->FloatsIn(*this) || (m_hRules.reflow && !child->IsActiveSelf());
    });
    return children;
}

// An anchor takes a box out of any flow. An offset does so only in a stack; in a row, column or
// grid it shifts the box from the slot it still occupies.
bool LayoutBox::FloatsIn(const LayoutBox& parent) const {
    return m_hRules.anchor || (m_hRules.offset && parent.m_hRules.flow == Flow::Stack);
}

// Only an unset width stretches; Auto asks for the natural one. Rows, columns and grids spread
// over the parent's width, and texts do so inside a column or grid. In a row the widths are shared
// out by RowWidths instead.
bool LayoutBox::StretchesAcross(const LayoutBox& parent) const {
    if (m_hRules.width.kind != Kind::Unset || FloatsIn(parent) || parent.m_hRules.flow == Flow::Row) return false;
    return m_hRules.flow != Flow::Stack || (m_hText && parent.m_hRules.flow != Flow::Stack);
}

// Not inside a column, where ColumnHeights shares out the height, nor inside a row, where a child
// keeps its natural height.
bool LayoutBox::StretchesDown(const LayoutBox& parent) const {
    const bool liesOverParent = parent.m_hRules.flow == Flow::Stack || parent.m_hRules.flow == Flow::Grid;
    return m_hRules.height.kind == Kind::Unset && m_hRules.flow != Flow::Stack && liesOverParent && !FloatsIn(parent);
}

// A fixed width ignores both limits. Otherwise the minimum is applied last and wins: a maximum of
// 100 with a minimum of 120 gives 120.
float LayoutBox::NaturalWidth(Texts texts) {
    if (m_hRules.width.kind == Kind::Fixed) return m_hRules.width.value;
    return std::max(std::min(ContentWidth(texts), m_hRules.maxWidth), m_hRules.minSize.x);
}

float LayoutBox::ContentWidth(Texts texts) {
    // A natural size or a text is taken as the whole width; padding counts only around children.
    if (m_hNaturalSize) return m_hNaturalSize->x;
    if (m_hText)
        return texts == Texts::Full ? m_hText->NaturalWidth() : std::min(m_hText->NaturalWidth(), kNarrowestText);

    const Boxes children = SizingChildren();
    float sum = 0;
    float widest = 0;
    for (LayoutBox* child : children) {
        const float width = child->NaturalWidth(texts) + child->m_hRules.margin.Sum().x;
        sum += width;
        widest = std::max(widest, width);
    }
    const float padding = m_hRules.padding.Sum().x;
    if (m_hRules.flow == Flow::Row) return padding + sum + Gaps(children.size(), m_hRules.gap.x);
    if (m_hRules.flow != Flow::Grid) return padding + widest;
    const float cellWidth = m_hRules.cell ? m_hRules.cell->x : widest;
    // All columns count, even if there are fewer children: cells of 50 in three columns with gaps
    // of 10 need 170 plus padding.
    return padding + cellWidth * m_hRules.columns + Gaps(m_hRules.columns, m_hRules.gap.x);
}

float LayoutBox::NaturalHeight(float width) {
    if (m_hRules.height.kind == Kind::Fixed) return m_hRules.height.value;
    if (m_hNaturalSize) return std::max(m_hNaturalSize->y, m_hRules.minSize.y);
    const Vec2 padding = m_hRules.padding.Sum();
    // The padding belongs to the children's branch alone; a text gets the full width and adds
    // nothing.
    return std::max(m_hText ? m_hText->HeightAt(width) : ContentHeight(width - padding.x) + padding.y,
                    m_hRules.minSize.y);
}

float LayoutBox::ContentHeight(float innerWidth) {
    const Boxes children = SizingChildren();
    if (m_hRules.flow == Flow::Grid) {
        // Rounds up, so that a row begun counts in full: 7 children in 3 columns give 9 / 3 = 3
        // rows.
        const size_t rows = (children.size() + m_hRules.columns - 1) / m_hRules.columns;
        return CellSize(children, innerWidth).y * rows + Gaps(rows, m_hRules.gap.y);
    }

    const bool isRow = m_hRules.flow == Flow::Row;
    // The same widths that PlaceRow will use, so wrapped text is measured as it will be shown.
    const std::vector<float> rowWidths = isRow ? RowWidths(children, innerWidth) : std::vector<float>();
    float sum = 0;
    float tallest = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        LayoutBox& child = *children[i];
        const float width = isRow ? rowWidths[i] : child.WidthIn(innerWidth, child.StretchesAcross(*this));
        const float height = child.NaturalHeight(width) + child.m_hRules.margin.Sum().y;
        sum += height;
        tallest = std::max(tallest, height);
    }
    return m_hRules.flow == Flow::Column ? sum + Gaps(children.size(), m_hRules.gap.y) : tallest;
}

// `room` includes the margins, the result does not. A fraction is taken of the room before the
// margins come off: 0.5 of 200 is 100 whatever they are.
float LayoutBox::WidthIn(float room, bool stretch) {
    const BoxRules::Extent& width = m_hRules.width;
    if (width.kind == Kind::Fixed) return width.value;
    if (width.kind == Kind::Fraction) return room * width.value;

    room -= m_hRules.margin.Sum().x;
    if (room > 0 && (stretch || width.kind == Kind::Fill)) return std::min(room, m_hRules.maxWidth);
    const float natural = NaturalWidth(Texts::Full);
    // Without any room there is nothing to fit into, and a box with an offset is not squeezed
    // either.
    if (room <= 0 || natural <= room || m_hRules.offset) return natural;
    // A natural width of 120 in a room of 80 becomes 80, unless the content can only shrink to 90;
    // then it is 90 and sticks out.
    return std::max(room, NaturalWidth(Texts::Squeezed));
}

float LayoutBox::HeightIn(float room, float width, bool stretch) {
    if (m_hRules.height.kind == Kind::Fraction) return room * m_hRules.height.value;
    room -= m_hRules.margin.Sum().y;
    // Heights are never squeezed: content taller than the room keeps its natural height. A fixed
    // height is also handled by NaturalHeight.
    return room > 0 && (stretch || m_hRules.height.kind == Kind::Fill) ? room : NaturalHeight(width);
}

std::vector<float> LayoutBox::RowWidths(const Boxes& children, float innerWidth) const {
    std::vector<float> widths;
    float spare = innerWidth - Gaps(children.size(), m_hRules.gap.x);
    float weights = 0;
    for (LayoutBox* child : children) {
        const BoxRules::Extent& width = child->m_hRules.width;
        if (width.kind == Kind::Fill) {
            weights += width.value;
            // Holds the place until the spare width is known; its margins are taken off already.
            widths.push_back(0);
        } else {
            widths.push_back(width.kind == Kind::Fraction ? innerWidth * width.value
                                                          : child->NaturalWidth(Texts::Full));
        }
        spare -= widths.back() + child->m_hRules.margin.Sum().x;
    }

    if (spare >= 0) {
        for (size_t i = 0; i < children.size(); ++i) {
            const BoxRules::Extent& width = children[i]->m_hRules.width;
            // An inner width of 300 with two gaps of 10 and a fixed child of 80 leaves 200, which
            // weights of 1 and 3 split into 50 and 150.
            if (width.kind == Kind::Fill) widths[i] = spare * width.value / weights;
        }
        return widths;
    }

    // Too much content: the texts give way, each by its share.
    std::vector<float> slacks;
    float slack = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        // How far each child can shrink. The lower bound of 0 matters for children that fill,
        // whose width is still 0 here and would otherwise yield a negative slack.
        slacks.push_back(std::max(widths[i] - children[i]->NaturalWidth(Texts::Squeezed), 0.0f));
        slack += slacks.back();
    }
    // Texts of 124 and 74 have slacks of 100 and 50; if 30 is missing, each gives up a fifth of
    // its slack and they end at 104 and 64. Once the slack is used up, the clamp stops the
    // shrinking and the row overflows.
    for (size_t i = 0; i < children.size(); ++i) widths[i] -= slacks[i] * Clamp01(-spare / slack);
    return widths;
}

std::vector<float> LayoutBox::ColumnHeights(const Boxes& children, const std::vector<float>& widths,
                                            float innerHeight) const {
    std::vector<float> heights;
    float spare = innerHeight - Gaps(children.size(), m_hRules.gap.y);
    float weights = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const BoxRules& rules = children[i]->m_hRules;
        const bool fills = rules.height.kind == Kind::Fill;
        heights.push_back(fills ? 0 : children[i]->HeightIn(innerHeight, widths[i], false));
        if (fills) weights += rules.height.value;
        spare -= heights.back() + rules.margin.Sum().y;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const BoxRules::Extent& height = children[i]->m_hRules.height;
        // If the other children leave nothing, those that fill get a height of 0 and the column
        // overflows.
        if (height.kind == Kind::Fill) heights[i] = std::max(spare, 0.0f) * height.value / weights;
    }
    return heights;
}

Vec2 LayoutBox::CellSize(const Boxes& children, float innerWidth) const {
    if (m_hRules.cell) return *m_hRules.cell;

    // The width left for one column: 320 with three columns and gaps of 10 gives 100. It limits
    // each child while measuring, but the cell may still come out narrower or wider.
    const float share = (innerWidth - Gaps(m_hRules.columns, m_hRules.gap.x)) / m_hRules.columns;
    Vec2 cell;
    for (LayoutBox* child : children) {
        const float width = child->WidthIn(share, child->StretchesAcross(*this));
        // Margins are part of the cell, as PlaceOver takes them off again. One size fits all: the
        // widest and the tallest child may be different ones.
        const Vec2 outer = Vec2(width, child->NaturalHeight(width)) + child->m_hRules.margin.Sum();
        cell = {std::max(cell.x, outer.x), std::max(cell.y, outer.y)};
    }
    return cell;
}
