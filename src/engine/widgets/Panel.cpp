#include "engine/widgets/Panel.h"

void Panel::SetClipRegion(const Rect& region) {
    m_hRegion = region;
    m_bClipping = true;
}

void Panel::Restrict(Placement& placement) const {
    placement.tint = placement.tint * GetColor().WithAlpha(Clamp01(Alpha()));
    if (m_bClipping) placement.clip = placement.clip.Intersection(placement.toScreen.Apply(ClipRegion()));
}
