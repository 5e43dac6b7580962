#include "engine/input/TouchRouter.h"

#include <utility>

#include "engine/draw/DrawOrder.h"

void TouchRouter::Follow(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) {
        m_hGestures[touch.finger] = Begin(touch);
        return;
    }
    Gesture& gesture = m_hGestures[touch.finger];
    Drag(gesture, touch);
    if (touch.phase == Touch::Phase::Held) return Hold(gesture);
    End(gesture, touch);
    m_hGestures.erase(touch.finger);
}

void TouchRouter::Hover(Vec2 position) {
    const Ref<TouchArea> left = std::exchange(m_hHovered, TouchArea::At(position));
    if (left == m_hHovered) return;
    if (left) left->onHover.Emit(false);
    if (m_hHovered) m_hHovered->onHover.Emit(true);
}

TouchRouter::Gesture TouchRouter::Begin(const Touch& touch) {
    const Ref<TouchArea> area = TouchArea::At(touch.position);
    // Taken before the press, which may shrink the area.
    const std::optional<Rect> bounds = area ? area->ScreenBounds() : std::nullopt;
    if (area) {
        ++area->m_nFingers;
        area->onPress.Emit();
    }
    return {.pressed = area,
            .under = area,
            .pressedBounds = bounds,
            .position = touch.position,
            .startTime = Time::RealNow()};
}

void TouchRouter::Drag(Gesture& gesture, const Touch& touch) {
    if (touch.position == gesture.position) return;
    if (!gesture.dragging) {
        if (Distance(touch.start, touch.position) <= TouchArea::kDragThreshold) return;
        gesture.dragging = true;
        if (gesture.pressed) gesture.pressed->onDragStart.Emit();
    }
    const Vec2 movement = touch.position - std::exchange(gesture.position, touch.position);
    if (gesture.pressed) gesture.pressed->onDrag.Emit(movement);

    const Ref<TouchArea> left = std::exchange(gesture.under, TouchArea::At(touch.position));
    if (left == gesture.under) return;
    if (left) left->onDragOut.Emit();
    if (gesture.under) gesture.under->onDragOver.Emit();
}

void TouchRouter::Hold(Gesture& gesture) {
    const Ref<TouchArea>& area = gesture.pressed;
    if (gesture.dragging || gesture.longPressed || !area || !area->IsActiveAndEnabled()) return;
    if (area->onLongPress.IsEmpty() || Time::RealNow() - gesture.startTime < area->LongPressTime()) return;
    gesture.longPressed = true;
    area->onLongPress.Emit();
}

void TouchRouter::End(const Gesture& gesture, const Touch& touch) {
    const Ref<TouchArea>& area = gesture.pressed;
    if (!area) return;
    --area->m_nFingers;
    if (gesture.dragging) area->onDragEnd.Emit();
    if (area) area->onRelease.Emit();
    if (gesture.dragging || gesture.longPressed || !area) return;
    // A button that has sprung back to its size may have left the finger, but not the place where it was pressed.
    if (TouchArea::At(touch.position) == area || TouchArea::At(touch.start) == area) return area->onClick.Emit();
    // One that shrinks while it is held may have shrunk away from a press near its edge: the press still lands where
    // the button lay as the finger came down, unless something other than what the button lies on has come over that
    // place.
    if (area->IsActiveAndEnabled() && gesture.pressedBounds && gesture.pressedBounds->Contains(touch.start) &&
        LiesBeneath(TouchArea::At(touch.start), *area)) {
        area->onClick.Emit();
    }
}

bool TouchRouter::LiesBeneath(const Ref<TouchArea>& found, const TouchArea& area) {
    if (!found) return true;
    // What is drawn before the area lies under it: what holds it, as a list its cells, or a backdrop beside it.
    const DrawOrder order;
    for (const DrawOrder::Entry& entry : order.Entries()) {
        if (entry.item == found.Get()) return true;
        if (entry.item == &area) return false;
    }
    return false;
}
