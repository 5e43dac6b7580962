/*
 * Keeps a long list down to about as many nodes as it shows at once. Use stores the parent, the
 * layout and the fill callback; ShowRange then frees the cells outside the range and binds spare
 * ones to the entries that came in. A cell is spare while its index is -1, and every lookup relies
 * on that mark. Use must come before CellSize and ShowRange, since both may build a cell from what
 * it stored.
 */
#include "shell/widgets/CellPool.h"

#include "engine/layout/Layouts.h"
#include "shell/widgets/BaseListItem.h"

void CellPool::Use(Node& parent, const std::string& layout, Fill fill) {
    if (layout != m_strLayout) {
        for (const Cell& cell : std::exchange(m_hCells, {})) {
            cell.node->SetActive(false);
            cell.node->Destroy();
        }
    }
    m_hParent = parent;
    m_strLayout = layout;
    m_hFill = std::move(fill);
}

Vec2 CellPool::CellSize() {
    return Layouts::SizeOf(*(m_hCells.empty() ? SpareCell() : m_hCells.front()).node);
}

void CellPool::ShowRange(int first, int end, bool refill) {
    // Cells are freed before any are needed: going from entries 0 to 4 to entries 2 to 6 frees two
    // cells, which then take entries 5 and 6.
    for (Cell& cell : m_hCells) {
        if (cell.index >= first && cell.index < end) continue;
        cell.index = kSpare;
        cell.node->SetActive(false);
    }

    // A copy, so that a callback which calls Use does not replace the function that is still
    // running.
    const Fill fill = m_hFill;
    for (int index = first; index < end; ++index) {
        Ref<Node> node = CellAt(index);
        if (node && !refill) continue;
        if (!node) {
            Cell& spare = SpareCell();
            spare.index = index;
            node = spare.node;
        }
        if (const Ref<BaseListItem> item = node->GetComponent<BaseListItem>()) item->m_nIndex = index;
        // Shown first, so that filling it may start routines.
        node->SetActive(true);
        Shielded([&] { fill(*node, index); });
    }
}

Ref<Node> CellPool::CellAt(int index) const {
    const auto found = std::ranges::find(m_hCells, index, &Cell::index);
    // Without the test for kSpare, asking for -1 would return a spare cell.
    return index != kSpare && found != m_hCells.end() ? found->node : nullptr;
}

std::vector<Ref<Node>> CellPool::ShownCells() const {
    std::vector<Cell> cells = m_hCells;
    std::ranges::sort(cells, {}, &Cell::index);
    std::vector<Ref<Node>> shown;
    for (const Cell& cell : cells) {
        if (cell.index != kSpare) shown.push_back(cell.node);
    }
    return shown;
}

CellPool::Cell& CellPool::SpareCell() {
    const auto spare = std::ranges::find(m_hCells, kSpare, &Cell::index);
    if (spare != m_hCells.end()) return *spare;
    const Ref<Node> node = Layouts::Instantiate(m_strLayout, *m_hParent);
    node->SetActive(false);
    return m_hCells.emplace_back(node);
}
