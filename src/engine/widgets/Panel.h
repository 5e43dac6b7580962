#pragma once

#include "engine/widgets/Widget.h"

/// Passes its colour and alpha on to everything on and beneath its node, and may clip that to its box.
///
/// What is clipped away or fully faded takes no touches either.
class Panel : public Widget {
public:
    bool IsClipping() const { return m_bClipping; }
    void SetClipping(bool clipping) { m_bClipping = clipping; }

    /// In the node's coordinates: the box, unless another region has been set.
    Rect ClipRegion() const { return m_hRegion.value_or(Bounds()); }
    /// Also turns clipping on.
    void SetClipRegion(const Rect& region);

    void Restrict(Placement& placement) const override;

private:
    bool m_bClipping = false;
    std::optional<Rect> m_hRegion;
};
