/*
 * Gives boxes their place: a room in the parent node's coordinates becomes a size and a position,
 * and then the rooms of the children. PlaceAlone and PlaceOver settle a size and hand it to
 * PlaceIn, which moves the node, tells the listeners and calls PlaceChildren; that hands each
 * child on according to the flow, and so on down the tree. Reflow climbs first, to the outermost
 * box that a change can affect. Coordinates grow to the right and upwards.
 */
#include "engine/layout/LayoutBox.h"

#include "engine/draw/Screen.h"

namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};

/// Where the first child of a row or column starts, and what lies between two.
struct Spacing {
    float lead = 0;
    float gap = 0;
};

// `spare` still includes the gaps. With 100 spare, three children and a gap of 10, 80 is left, so
// Between yields a gap of 10 + 80 / 2 = 50. A negative spare under Center gives a negative lead,
// so the overflow shows equally at both ends. `count` must not be 0, or `count - 1` wraps.
Spacing Spread(BoxRules::Justify justify, float spare, size_t count, float gap) {
    spare -= gap * (count - 1);
    switch (justify) {
        case BoxRules::Justify::Center: return {spare / 2, gap};
        case BoxRules::Justify::End: return {spare, gap};
        case BoxRules::Justify::Between: return {0, count > 1 ? gap + spare / (count - 1) : gap};
        default: return {0, gap};
    }
}

}  // namespace

LayoutBox::LayoutBox(std::shared_ptr<const SourceElement> source, const BoxRules& rules)
    : m_hSource(std::move(source)), m_hRules(rules) {}

void LayoutBox::Adopt(LayoutBox& child) {
    // Only destroyed children are dropped here; one that merely hangs elsewhere now stays listed
    // and is passed over by OwnChildren.
    std::erase_if(m_hChildren, [](const Ref<LayoutBox>& known) { return !known; });
    m_hChildren.emplace_back(child);
    child.m_hParent = this;
}

void LayoutBox::PlaceAlone(const Rect& room) {
    // Kept so that Reflow can repeat the placing when there is no parent to ask.
    m_hRoom = room;
    // Its text may be wider than whatever it was put on.
    const bool takesRoom = m_hRules.width.kind == Kind::Fill || m_hRules.width.kind == Kind::Fraction;
    const float width = WidthIn(takesRoom ? room.Size().x : Screen::kWidth, false);
    PlaceIn(room, {width, HeightIn(room.Size().y, width, false)}, m_hRules.anchor.value_or(kCenter));
}

void LayoutBox::Reflow() {
    // A rigid box that already has its ruled size cannot push its neighbours about, so the climb
    // ends here.
    if (IsRigid() && m_hSize == Vec2(m_hRules.width.value, m_hRules.height.value)) return PlaceChildren();
    if (!m_hParent) return PlaceAlone(m_hRoom);
    // The parent lays out all its children again, as a new size here may shift the others. If the
    // node has been moved under another one, the old parent has no say and only the children are
    // placed.
    if (GetNode().Parent().Get() == &m_hParent->GetNode()) return m_hParent->Reflow();
    PlaceChildren();
}

void LayoutBox::Resize(Vec2 size) {
    // Written into the rules, not just into the size, so that later layouts keep it.
    m_hRules.width = {Kind::Fixed, size.x};
    m_hRules.height = {Kind::Fixed, size.y};
    Reflow();
}

void LayoutBox::LateUpdate() {
    if (Stamp() != m_nStamp) Reflow();
}

size_t LayoutBox::Stamp() const {
    if (m_hText) return m_hText->Stamp();
    size_t stamp = 0;
    // Each child adds a digit in base 3, 2 if active and 1 if not or destroyed: active, inactive,
    // active gives 2, 7, 23. As no digit is 0, an added child changes the stamp too.
    for (const Ref<LayoutBox>& child : m_hChildren) stamp = stamp * 3 + (child && child->IsActiveSelf() ? 2 : 1);
    return stamp;
}

// Only the change is applied, so that what code has moved or resized since the last time stays that way.
void LayoutBox::PlaceIn(const Rect& room, Vec2 size, Vec2 align) {
    const Rect free = m_hRules.margin.Inside(room);
    // In a room 100 wide without margins, a size of 40 aligned at 0.5 starts at 30; a pivot of 0.5
    // then puts the position at 50.
    const Vec2 corner = free.min + (free.Size() - size) * align + m_hRules.offset.value_or(Vec2());
    const Vec2 position = corner + size * m_hRules.pivot;
    if (const Vec2 shift = position - std::exchange(m_hPosition, position); shift != Vec2()) {
        GetNode().SetPosition(GetNode().Position() + shift);
        for (const auto& listener : m_hMoveListeners) listener(shift);
    }
    // The first placing is announced even if the size equals the initial one.
    if (std::exchange(m_hSize, size) != size || !m_bPlaced) {
        for (const auto& listener : m_hResizeListeners) listener(size);
    }
    m_bPlaced = true;
    PlaceChildren();
}

void LayoutBox::PlaceOver(const Rect& room, const LayoutBox& parent) {
    const float width = WidthIn(room.Size().x, StretchesAcross(parent));
    const float height = HeightIn(room.Size().y, width, StretchesDown(parent));
    PlaceIn(room, {width, height}, m_hRules.anchor.value_or(kCenter));
}

void LayoutBox::PlaceChildren() {
    SetEnabled(m_hRules.reflow || (m_hText && !IsRigid()));
    // Noted before the children are placed, so that LateUpdate reacts only to what changes
    // afterwards.
    if (IsEnabled()) m_nStamp = Stamp();
    if (m_hChildren.empty()) return;

    const Rect inner = m_hRules.padding.Inside(LocalRect());
    for (LayoutBox* child : OwnChildren()) {
        // An inactive child takes no part in a reflowing box, but is placed once so that it has a
        // size before it is first shown.
        const bool isLeftOut = m_hRules.reflow && !child->IsActiveSelf() && !child->m_bPlaced;
        if (m_hRules.flow == Flow::Stack || child->FloatsIn(*this) || isLeftOut) child->PlaceOver(inner, *this);
    }
    if (m_hRules.flow == Flow::Stack) return;

    const Boxes children = SizingChildren();
    // Spread relies on there being at least one child.
    if (children.empty()) return;
    if (m_hRules.flow == Flow::Row) PlaceRow(children, inner);
    if (m_hRules.flow == Flow::Column) PlaceColumn(children, inner);
    if (m_hRules.flow == Flow::Grid) PlaceGrid(children, inner);
}

void LayoutBox::PlaceRow(const Boxes& children, const Rect& inner) {
    const std::vector<float> widths = RowWidths(children, inner.Size().x);
    float spare = inner.Size().x;
    for (size_t i = 0; i < children.size(); ++i) spare -= widths[i] + children[i]->m_hRules.margin.Sum().x;
    const Spacing spacing = Spread(m_hRules.justify, spare, children.size(), m_hRules.gap.x);

    float left = inner.min.x + spacing.lead;
    for (size_t i = 0; i < children.size(); ++i) {
        LayoutBox& child = *children[i];
        const float right = left + widths[i] + child.m_hRules.margin.Sum().x;
        const Vec2 size(widths[i], child.HeightIn(inner.Size().y, widths[i], false));
        // The slot is just as wide as the child and its margins, so `align` matters only for the
        // height here.
        child.PlaceIn({{left, inner.min.y}, {right, inner.max.y}}, size, m_hRules.align);
        left = right + spacing.gap;
    }
}

void LayoutBox::PlaceColumn(const Boxes& children, const Rect& inner) {
    std::vector<float> widths;
    for (LayoutBox* child : children) widths.push_back(child->WidthIn(inner.Size().x, child->StretchesAcross(*this)));
    const std::vector<float> heights = ColumnHeights(children, widths, inner.Size().y);
    float spare = inner.Size().y;
    for (size_t i = 0; i < children.size(); ++i) spare -= heights[i] + children[i]->m_hRules.margin.Sum().y;
    const Spacing spacing = Spread(m_hRules.justify, spare, children.size(), m_hRules.gap.y);

    // The first child goes to the top, so the lead is measured downwards.
    float top = inner.max.y - spacing.lead;
    for (size_t i = 0; i < children.size(); ++i) {
        const float bottom = top - heights[i] - children[i]->m_hRules.margin.Sum().y;
        children[i]->PlaceIn({{inner.min.x, bottom}, {inner.max.x, top}}, {widths[i], heights[i]}, m_hRules.align);
        top = bottom - spacing.gap;
    }
}

void LayoutBox::PlaceGrid(const Boxes& children, const Rect& inner) {
    const Vec2 cell = CellSize(children, inner.Size().x);
    const Vec2 pitch = cell + m_hRules.gap;
    // With an inner width of 340, three columns of 100 and gaps of 10, 20 is left over, and
    // `align.x` decides how much of it lies to the left.
    const float spare = inner.Size().x - (pitch.x * m_hRules.columns - m_hRules.gap.x);
    const Vec2 first(inner.min.x + spare * m_hRules.align.x + cell.x / 2, inner.max.y - cell.y / 2);
    for (int i = 0; i < Count(children); ++i) {
        // With three columns, child 4 lands in column 1 of row 1; the row is negated because rows
        // run downwards. `columns` must not be 0.
        const Vec2 center = first + pitch * Vec2(i % m_hRules.columns, -(i / m_hRules.columns));
        children[i]->PlaceOver(Rect::Around(center, cell), *this);
    }
}
