#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Tween.h"

/// A tween between two values of the property that `Self` reads and writes.
template <typename Self, typename Value>
class ValueTween : public Tween {
public:
    Value From() const { return m_hFrom; }
    Value To() const { return m_hTo; }
    void SetFrom(Value from) { m_hFrom = from; }
    void SetTo(Value to) { m_hTo = to; }

    /// Plays the node's tween of this kind, added if need be, once from the current value to `to`.
    static Self& Begin(Node& node, float seconds, Value to, Ease ease = Ease::Linear) {
        const Value from = Self::Read(node);
        const Ref<Self> existing = node.GetComponent<Self>();
        Self& tween = existing ? *existing : node.AddComponent<Self>();
        tween.SetFrom(from);
        tween.SetTo(to);
        tween.SetDuration(seconds);
        tween.SetDelay(0);
        tween.SetEase(ease);
        tween.SetRepeat(Repeat::Once);
        tween.SetOnFinish(nullptr);
        tween.Restart();
        return tween;
    }

private:
    // Only the tween it describes is made from it.
    ValueTween() = default;
    friend Self;

    // Not Lerp, which would clamp an easing that overshoots.
    void Apply(float fraction) override {
        Self::Write(GetNode(), fraction == 1 ? m_hTo : m_hFrom + (m_hTo - m_hFrom) * fraction);
    }

    Value m_hFrom{};
    Value m_hTo{};
};

/// Moves its node between two local positions.
class TweenPosition : public ValueTween<TweenPosition, Vec2> {
public:
    static Vec2 Read(const Node& node) { return node.Position(); }
    static void Write(Node& node, Vec2 position) { node.SetPosition(position); }
};

/// Scales its node.
class TweenScale : public ValueTween<TweenScale, Vec2> {
public:
    static Vec2 Read(const Node& node) { return node.Scale(); }
    static void Write(Node& node, Vec2 scale) { node.SetScale(scale); }
};

/// Turns its node, in degrees anticlockwise.
class TweenRotation : public ValueTween<TweenRotation, float> {
public:
    static float Read(const Node& node) { return node.Rotation(); }
    static void Write(Node& node, float degrees) { node.SetRotation(degrees); }
};

/// Fades its node's panel, else its widget; a node with neither, or with children, is given a panel.
class TweenAlpha : public ValueTween<TweenAlpha, float> {
public:
    static float Read(const Node& node);
    static void Write(Node& node, float alpha);
};

/// Tints its node's widget.
class TweenColor : public ValueTween<TweenColor, Color> {
public:
    static Color Read(const Node& node);
    static void Write(Node& node, Color color);
};
