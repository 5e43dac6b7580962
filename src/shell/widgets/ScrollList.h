#pragma once

#include <optional>
#include <utility>

#include "engine/scene/Component.h"
#include "shell/widgets/CellPool.h"

class CWindow;
class LayoutBox;
class Sprite;

enum class eScrollType { Vertical = 0, Holizontal = 1 };

/// Scrolls the `<scroll-page>`, `<scroll-row>` or `<scroll-list>` on or beneath its element; see docs/widgets.md.
///
/// An offset is the distance scrolled from the start. It is negative while the content is pulled past its start.
class ScrollList : public Component {
public:
    // ---- Cells of a <scroll-list>

    /// Lists `count` entries, keeping the offset but ending any glide or drag. `fill(cell, index)` runs whenever an
    /// entry comes into sight.
    template <typename Cell, typename Fill>
    void ShowCells(const std::string& layout, int count, Fill fill) {
        UseCells(layout, count,
                 [fill = std::move(fill)](Node& node, int index) { fill(*node.GetComponent<Cell>(), index); });
    }
    /// The cells in sight, in the order of their entries.
    template <typename Cell>
    std::vector<Ref<Cell>> Cells() const {
        std::vector<Ref<Cell>> cells;
        for (const Ref<Node>& node : m_hCells.ShownCells()) cells.push_back(node->GetComponent<Cell>());
        return cells;
    }
    /// Empty while that entry is out of sight.
    Ref<Node> CellAt(int index) const { return m_hCells.CellAt(index); }
    int m_nCount() const { return M_NCOUNT; }
    /// Gives cells to the entries that have come into sight; with `refresh`, fills all the others again too.
    virtual void AddRageValue(bool refresh);
    /// Leaves no entries, or an empty page.
    void Clear();

    // ---- Moving

    float Offset() const { return m_fOffset; }
    float MaxOffset() const;
    /// Jumps to the start and lets go of the finger.
    void ResetScroll();
    /// These glide until the place is at the start of the view, or as near to it as the content allows.
    void EnsureItem(float offset);
    void EnsureItem(const Node& node);
    /// Whether the list rests or glides where `EnsureItem` would bring the node, so that asking again adds nothing.
    bool IsBound(const Node& node);
    void EnsureIndex(int index);
    void ScrollToTop() { EnsureItem(0); }
    /// To `m_EnsureArea` if the layout has one.
    void ScrollToBottom();
    /// Ends the glide at once, at its target.
    void ImmediatelyEnsureItem();
    /// Keeps a drag from pulling the offset below `position`.
    void SetTopLimitPosition(bool on, float position);

    bool IsAccelation() const { return m_bAccelation; }
    eScrollType GetScrollType() const { return m_ScrollType; }
    bool IsTouchToScrollTopMode() const { return m_bUseTouchToScrollTop; }
    /// What moves: the parent of the cells, or the column or row of a page.
    Node& Content() const { return *m_ScrollContent; }

    void Bind(Binder& layout) override;

    /// The nearest window around the list, unless code names another.
    Ref<CWindow> m_MainWindow;
    /// Pulling the content far down and letting go closes `m_MainWindow`, if the press began near the start.
    bool m_bPullToClose = false;
    bool m_bUseTouchToScrollTop = true;
    /// Ignores input while another window, or the loading overlay, blocks `m_MainWindow`.
    bool m_bCheckBlock = true;
    /// Ignores input during a tutorial step.
    bool m_bTutorialBlock = true;

protected:
    void OnEnable() override;
    void Update() override { PreUpdate(); }
    /// Follows the finger and glides. An `Update` that leaves it out holds the list still.
    void PreUpdate();
    /// Lets go of the finger, and ends any glide.
    void StopMoving();

private:
    void UseCells(const std::string& layout, int count, CellPool::Fill fill);
    void PlaceCell(Node& cell, int index) const;
    int RowCount() const { return (M_NCOUNT + m_nRow - 1) / m_nRow; }
    LayoutBox& ContentBox() const;
    float ViewLength() const;
    float OffsetToEnsure(const Node& node);
    float ContentLength() const;
    /// How far a point of the view lies in the direction of later entries.
    float Along(Vec2 point) const;
    void SetOffset(float offset);
    void ShowPosition();

    // ScrollListInput.cpp
    bool IsInputBlocked() const;
    bool IsPointerOnView() const;
    float PointerAlong() const;
    void MouseDown();
    void MouseDrag();
    void MouseUp();
    void TurnWheel();
    void Glide();
    void SpringBack();
    void CloseIfPulled();

    Ref<Node> m_ScrollView;
    Ref<Node> m_ScrollMover;
    Ref<Node> m_ScrollContent;
    Ref<Sprite> m_ScrollThumb;
    Ref<Node> m_EnsureArea;
    /// Shown only near the start.
    Ref<Node> m_EnsureButton;
    eScrollType m_ScrollType = eScrollType::Vertical;

    CellPool m_hCells;
    int M_NCOUNT = 0;
    /// Cells in a row.
    int m_nRow = 1;
    /// From one cell to the next.
    float m_ItemWidth = 0;
    float m_ItemHeight = 0;

    float m_fOffset = 0;
    /// The offset at which the cells were last handed out.
    float m_nOldPosition = 0;
    std::optional<float> m_fTopLimitPosition;

    bool m_bMouseDown = false;
    /// The place in the content that the finger holds.
    float m_fGrip = 0;
    double m_fClickTime = 0;
    /// The press began near the start, so it may pull the window closed.
    bool m_bMouseDownCheck = false;
    /// A recent offset of the drag and its time, which give a flick its strength.
    float m_hOldPosition = 0;
    double m_nLastDragTime = 0;

    bool m_bAccelation = false;
    /// The glide was asked for, so it stays inside the bounds; a flick runs past them and springs back.
    bool m_bEnsuring = false;
    float m_fGlideTarget = 0;
    bool m_bCloseReserve = false;
};
