#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

/// Where something ends up on the screen, and what the panels above it do to it.
struct Placement {
    /// From the node's own coordinates to the screen's.
    Affine toScreen;
    Rect clip;
    Color tint;
};

/// A component with a place in the order from back to front: a picture, a panel or a touch area.
///
/// The order is by the node's layer, then its sort order, then its place in the tree.
class Layered : public Component {
public:
    /// Moves the node, with all beneath it, before or behind its siblings; they are at 0 unless told.
    int Depth() const { return m_nDepth; }
    void SetDepth(int depth) { m_nDepth = depth; }

    /// Lets a panel clip or fade its node and all beneath.
    virtual void Restrict(Placement& placement) const {}
    virtual bool GroupsSorting() const { return false; }

private:
    int m_nDepth = 0;
};
