#include "engine/input/TouchArea.h"

#include "engine/draw/DrawOrder.h"
#include "engine/widgets/Widget.h"

Ref<TouchArea> TouchArea::At(Vec2 screenPoint) {
    const DrawOrder order;
    for (auto entry = order.Entries().rbegin(); entry != order.Entries().rend(); ++entry) {
        auto* area = dynamic_cast<TouchArea*>(entry->item);
        if (!area || !entry->placement.clip.Contains(screenPoint)) continue;
        const Rect box = area->Bounds();
        if (!box.IsEmpty() && box.Contains(entry->placement.toScreen.Inverse().Apply(screenPoint))) return area;
    }
    return {};
}

Rect TouchArea::Bounds() const {
    if (m_hSize) return Rect::Around(m_hCenter.value_or(Vec2()), *m_hSize);
    const Ref<Widget> widget = GetComponent<Widget>();
    const Rect box = widget ? widget->Bounds() : Rect();
    return Rect::Around(m_hCenter.value_or(box.Center()), box.Size());
}

std::optional<Rect> TouchArea::ScreenBounds() const {
    const DrawOrder order;
    const auto entry = std::ranges::find(order.Entries(), this, &DrawOrder::Entry::item);
    if (entry == order.Entries().end()) return std::nullopt;
    const Rect bounds = entry->placement.toScreen.Apply(Bounds()).Intersection(entry->placement.clip);
    return bounds.IsEmpty() ? std::nullopt : std::optional(bounds);
}
