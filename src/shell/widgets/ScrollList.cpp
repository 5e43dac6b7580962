/*
 * Scrolls content inside a view by one offset, which is 0 at the start and grows towards the end.
 * The content is either nodes laid out by the LayoutBox or, after UseCells, pooled cells placed by
 * arithmetic, and the length is worked out to match. SetOffset moves the content at once, and
 * AddRageValue then hands out cells for the rows in view. EnsureItem only stores a glide target,
 * which IsBound and ImmediatelyEnsureItem read as well.
 */
#include "shell/widgets/ScrollList.h"

#include "engine/layout/Binder.h"
#include "engine/layout/LayoutBox.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Sprite.h"
#include "shell/MainScene.h"
#include "shell/widgets/CameraClipping.h"
#include "shell/window/CWindow.h"

REGISTER_COMPONENT(ScrollList);

namespace {

constexpr float kEnsureButtonReach = 30;
constexpr float kTallEnsureButtonReach = 45;
constexpr float kShortestThumb = 36;
constexpr float kEnsureMargin = 4;
// A list this near its target has arrived; a glide eases the last of the way.
constexpr float kRestingDistance = 1;

}  // namespace

void ScrollList::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ScrollView, m_ScrollMover, m_ScrollContent, m_bPullToClose, m_bUseTouchToScrollTop,
                m_bCheckBlock, m_bTutorialBlock);
    BIND_OPTIONAL(layout, m_ScrollThumb, m_EnsureArea, m_EnsureButton);
    BIND_ACTIONS(layout, ScrollToTop, ScrollToBottom);
    if (!m_ScrollContent) return;
    const BoxRules& rules = ContentBox().Rules();
    m_ScrollType = rules.flow == BoxRules::Flow::Row ? eScrollType::Holizontal : eScrollType::Vertical;
    // The number of cells side by side. It is at least 1 because indexes are divided by it.
    m_nRow = std::max(rules.columns, 1);
}

void ScrollList::OnEnable() {
    if (!m_MainWindow) m_MainWindow = GetNode().GetComponentInParents<CWindow>();
    if (MainScene::Exists()) MainScene::Instance().m_CurrentScrollList = this;
    m_bMouseDown = false;
    m_bCloseReserve = false;
}

void ScrollList::UseCells(const std::string& layout, int count, CellPool::Fill fill) {
    // New entries: a glide or a drag begun on the old ones would carry the list off.
    StopMoving();
    m_hCells.Use(*m_ScrollContent, layout, [this, fill = std::move(fill)](Node& cell, int index) {
        PlaceCell(cell, index);
        fill(cell, index);
    });
    M_NCOUNT = std::max(count, 0);
    const Vec2 pitch = m_hCells.CellSize() + ContentBox().Rules().gap;
    m_ItemWidth = pitch.x;
    // Offsets are divided by this height, so it must not be 0.
    m_ItemHeight = std::max(pitch.y, 1.0f);
    // A shorter list may end above the old offset. The check needs the new count and height, so it
    // comes after both.
    if (m_fOffset > MaxOffset()) SetOffset(MaxOffset());
    // Cells kept from the last use may now stand for other entries, so all in range are filled
    // again.
    AddRageValue(true);
}

void ScrollList::PlaceCell(Node& cell, int index) const {
    const BoxRules& rules = ContentBox().Rules();
    // The middle of the first row: with a pitch of 110 and a gap of 10 it lies 50 below the top
    // padding.
    const float top = ContentBox().LocalRect().max.y - rules.padding.top - (m_ItemHeight - rules.gap.y) / 2;
    const int row = index / m_nRow;
    // Centres the columns: three give -1, 0 and 1, two give -0.5 and 0.5.
    const float column = index % m_nRow - (m_nRow - 1) / 2.0f;
    cell.SetPosition({column * m_ItemWidth, top - row * m_ItemHeight});
}

void ScrollList::AddRageValue(bool refresh) {
    m_nOldPosition = m_fOffset;
    if (!m_hCells.IsInUse()) return;
    // A row more at each end, since cells may reach beyond their boxes and are handed out only every few units.
    const int firstRow = std::max(ToInt32(m_fOffset / m_ItemHeight) - 1, 0);
    const int endRow = ToInt32((std::max(m_fOffset, 0.0f) + ViewLength()) / m_ItemHeight) + 2;
    // With an offset of 200, a view of 400, rows of 100 and two columns, rows 1 to 7 get cells,
    // which are entries 2 to 15, or fewer if the list ends sooner.
    m_hCells.ShowRange(firstRow * m_nRow, std::min(endRow * m_nRow, M_NCOUNT), refresh);
}

void ScrollList::Clear() {
    M_NCOUNT = 0;
    // Pooled cells are kept for reuse; with a count of 0 the reset below hides them.
    if (!m_hCells.IsInUse()) m_ScrollContent->DestroyChildren();
    ResetScroll();
}

LayoutBox& ScrollList::ContentBox() const {
    return *m_ScrollContent->GetComponent<LayoutBox>();
}

float ScrollList::Along(Vec2 point) const {
    // The y axis points up, so the sign is turned to make distances grow downwards.
    return m_ScrollType == eScrollType::Vertical ? -point.y : point.x;
}

float ScrollList::ViewLength() const {
    return std::abs(Along(Layouts::SizeOf(*m_ScrollView)));
}

float ScrollList::ContentLength() const {
    if (!m_hCells.IsInUse()) return std::abs(Along(ContentBox().Size()));
    const BoxRules& rules = ContentBox().Rules();
    // Each row counts a gap, and the last has none after it: three rows at a pitch of 110 with a
    // gap of 10 take 320 plus padding.
    return RowCount() * m_ItemHeight - rules.gap.y + rules.padding.Sum().y;
}

float ScrollList::MaxOffset() const {
    return std::max(ContentLength() - ViewLength(), 0.0f);
}

void ScrollList::SetOffset(float offset) {
    m_fOffset = offset;
    m_ScrollMover->SetPosition(m_ScrollType == eScrollType::Vertical ? Vec2(0, offset) : Vec2(-offset, 0));
}

void ScrollList::StopMoving() {
    m_bMouseDown = false;
    m_bAccelation = false;
    m_bEnsuring = false;
}

void ScrollList::ResetScroll() {
    StopMoving();
    SetOffset(0);
    AddRageValue(false);
}

void ScrollList::EnsureItem(float offset) {
    StopMoving();
    // Stored as given, even beyond the ends; IsBound and ImmediatelyEnsureItem limit it when they
    // use it.
    m_fGlideTarget = offset;
    m_bAccelation = true;
    m_bEnsuring = true;
}

void ScrollList::EnsureItem(const Node& node) {
    EnsureItem(OffsetToEnsure(node));
}

bool ScrollList::IsBound(const Node& node) {
    const float end = std::max(MaxOffset(), 0.0f);
    const float target = std::clamp(OffsetToEnsure(node), 0.0f, end);
    // During a glide the destination counts, not the present offset, so a list on its way to the
    // node is already bound to it.
    const float heading = m_bAccelation ? std::clamp(m_fGlideTarget, 0.0f, end) : m_fOffset;
    return std::abs(heading - target) < kRestingDistance;
}

float ScrollList::OffsetToEnsure(const Node& node) {
    // Nodes added or resized a moment ago must be in place before their position is measured.
    ContentBox().Reflow();
    const float center = Along(m_ScrollMover->ToLocal(node.WorldPosition())) + ViewLength() / 2;
    // Puts the node's near edge just inside the view: a centre at 300 and a height of 80 give 300
    // - 40 - 4 = 256.
    return center - std::abs(Along(Layouts::SizeOf(node))) / 2 - kEnsureMargin;
}

void ScrollList::EnsureIndex(int index) {
    // Entry 7 in three columns is in row 2, so a pitch of 110 gives a target of 220.
    const int row = index / m_nRow;
    EnsureItem(row * m_ItemHeight);
}

void ScrollList::ScrollToBottom() {
    if (m_EnsureArea) return EnsureItem(*m_EnsureArea);
    ContentBox().Reflow();
    EnsureItem(MaxOffset());
}

void ScrollList::ImmediatelyEnsureItem() {
    if (!m_bAccelation) return;
    StopMoving();
    // StopMoving clears the flags but leaves the target, which is still needed here.
    SetOffset(std::clamp(m_fGlideTarget, 0.0f, MaxOffset()));
    AddRageValue(false);
}

void ScrollList::SetTopLimitPosition(bool on, float position) {
    m_fTopLimitPosition = on ? std::optional(position) : std::nullopt;
}

void ScrollList::ShowPosition() {
    const float end = MaxOffset();
    const float reach = CameraClipping::WIDE_MODE() ? kTallEnsureButtonReach : kEnsureButtonReach;
    // The button shows only near the start of a list that has more than this reach to scroll.
    if (m_EnsureButton) m_EnsureButton->SetActive(end > reach && m_fOffset <= reach);
    if (!m_ScrollThumb) return;

    m_ScrollThumb->SetActive(end > 0);
    if (end <= 0) return;
    const float view = ViewLength();
    // The thumb takes the share of the view that the view takes of the content: 400 of 1000 gives
    // 160.
    const float length = std::max(view * view / ContentLength(), kShortestThumb);
    m_ScrollThumb->SetHeight(length);
    // With that thumb the position runs from 120 above the middle to 120 below it; the clamp holds
    // it there when the list is pulled past an end.
    m_ScrollThumb->GetNode().SetY((view - length) * (0.5f - Clamp01(m_fOffset / end)));
}
