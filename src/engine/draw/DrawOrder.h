#pragma once

#include <vector>

#include "engine/draw/Layered.h"

/// Everything that is showing, from back to front; drawing and touching both go by it.
class DrawOrder {
public:
    struct Entry {
        Layered* item;
        Placement placement;
        int layer;
        int sortOrder;
        int depth = 0;
    };

    /// Looks at the current scene. The entries hold only until it changes.
    DrawOrder();

    const std::vector<Entry>& Entries() const { return m_hEntries; }

private:
    struct Inherited;
    /// What a node's components say about its place.
    struct Standing {
        int depth = 0;
        bool isGroup = false;
    };

    int Visit(const Node& node, Inherited state);
    Standing AddComponents(const Node& node, Inherited& state);
    void VisitGroup(const Node& node, Inherited state, size_t first);
    void VisitChildren(const Node& node, const Inherited& state);
    void SortFrom(size_t first);

    std::vector<Entry> m_hEntries;
};
