#pragma once

#include "engine/core/Signal.h"
#include "engine/draw/Layered.h"

/// A box that takes the touches that land on it, unless another lies in front. Disabled, it lets them through.
class TouchArea : public Layered {
public:
    /// How far a finger may stray before its press becomes a drag and no longer clicks.
    static constexpr float kDragThreshold = 12;

    /// The area that a tap on this point of the screen would hit.
    static Ref<TouchArea> At(Vec2 screenPoint);

    /// In the node's coordinates. Until a size is set, the box is that of the node's widget.
    Rect Bounds() const;
    Vec2 Center() const { return Bounds().Center(); }
    Vec2 Size() const { return Bounds().Size(); }
    void SetCenter(Vec2 center) { m_hCenter = center; }
    void SetSize(Vec2 size) { m_hSize = size; }
    /// The part of the screen that it covers after clipping; nothing if it is hidden or out of sight.
    std::optional<Rect> ScreenBounds() const;

    bool IsPressed() const { return m_nFingers > 0; }
    /// Real seconds.
    float LongPressTime() const { return m_fLongPressTime; }
    void SetLongPressTime(float seconds) { m_fLongPressTime = seconds; }

    Signal<> onPress;
    /// Follows every press, wherever the finger lifts and even if the area is hidden by then.
    Signal<> onRelease;
    /// After the release, if the finger lifted on the area without a drag or a long press.
    Signal<> onClick;
    /// Once in a press that stays put; where nothing listens, a long press is an ordinary click.
    Signal<> onLongPress;
    Signal<> onDragStart;
    /// With the movement on the screen since the last call.
    Signal<Vec2> onDrag;
    Signal<> onDragEnd;
    /// A dragging finger came onto or left this area, wherever it was pressed.
    Signal<> onDragOver;
    Signal<> onDragOut;
    /// The mouse came onto or left this area with its button up.
    Signal<bool> onHover;

private:
    friend class TouchRouter;

    std::optional<Vec2> m_hCenter;
    std::optional<Vec2> m_hSize;
    float m_fLongPressTime = 0.3f;
    int m_nFingers = 0;
};
