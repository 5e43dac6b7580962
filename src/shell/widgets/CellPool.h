#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// The cells of a long list: those that scroll out of sight are hidden and given to the entries that come into it.
class CellPool {
public:
    using Fill = std::function<void(Node& cell, int index)>;

    /// Another layout than before throws the old cells away.
    void Use(Node& parent, const std::string& layout, Fill fill);
    bool IsInUse() const { return static_cast<bool>(m_hFill); }
    Vec2 CellSize();

    /// Shows the entries from `first` up to but not including `end`. Cells that stay are filled only on `refill`.
    void ShowRange(int first, int end, bool refill);
    /// Empty while that entry is out of sight.
    Ref<Node> CellAt(int index) const;
    std::vector<Ref<Node>> ShownCells() const;

private:
    static constexpr int kSpare = -1;

    struct Cell {
        Ref<Node> node;
        int index = kSpare;
    };

    Cell& SpareCell();

    Ref<Node> m_hParent;
    std::string m_strLayout;
    Fill m_hFill;
    std::vector<Cell> m_hCells;
};
