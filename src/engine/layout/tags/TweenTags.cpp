// The tags that attach a tween to their parent.

#include "engine/layout/LayoutBox.h"
#include "engine/layout/LayoutElement.h"
#include "engine/ui/Tweens.h"

namespace {

// Shared by every kind of tween. With none of these attributes a tween is enabled, has a duration
// of 1 and no delay, and runs once with linear easing.
void ReadTiming(LayoutElement& element, Tween& tween) {
    using Repeat = Tween::Repeat;
    tween.SetDuration(element.Get("duration", 1.0f));
    tween.SetDelay(element.Get("delay", 0.0f));
    tween.SetRepeat(element.Choose("repeat", Repeat::Once,
                                   {{"once", Repeat::Once}, {"loop", Repeat::Loop}, {"ping-pong", Repeat::PingPong}}));
    tween.SetEase(element.Get("ease", Ease::Linear));
    tween.SetGameTime(element.Get("game-time", false));
    tween.SetReplay(element.Get("replay", false));
    tween.SetEnabled(element.Get("play", true));
    tween.SetOnFinish(element.Action("finish"));
}

/// An end that is left out is the node's own value.
template <typename Kind>
Kind& ReadTween(LayoutElement& element) {
    Kind& tween = *element.Add<Kind>();
    // The fallback is read from the node while the element is read. On a node with alpha 0.8, a
    // tween-alpha with just from="0" runs from 0 to 0.8.
    tween.SetFrom(element.Get("from", Kind::Read(element.GetNode())));
    tween.SetTo(element.Get("to", Kind::Read(element.GetNode())));
    ReadTiming(element, tween);
    return tween;
}

// Both ends are positions, so they must move along when the layout moves the box. Ends at x 10 and
// 30 with a shift of 5 become 15 and 35, and the distance stays 20. The other kinds do not depend
// on where the box lies and use ReadTween directly.
void ReadPositionTween(LayoutElement& element) {
    TweenPosition& tween = ReadTween<TweenPosition>(element);
    element.Box().WhenMoved([&tween](Vec2 shift) {
        tween.SetFrom(tween.From() + shift);
        tween.SetTo(tween.To() + shift);
    });
}

const LayoutTag kPosition("tween-position", ReadPositionTween, LayoutTag::Kind::Attachment);
const LayoutTag kScale("tween-scale", ReadTween<TweenScale>, LayoutTag::Kind::Attachment);
const LayoutTag kRotation("tween-rotation", ReadTween<TweenRotation>, LayoutTag::Kind::Attachment);
const LayoutTag kAlpha("tween-alpha", ReadTween<TweenAlpha>, LayoutTag::Kind::Attachment);
const LayoutTag kColor("tween-color", ReadTween<TweenColor>, LayoutTag::Kind::Attachment);

}  // namespace
