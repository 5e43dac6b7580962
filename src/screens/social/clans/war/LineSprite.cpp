/*
 * Stretches a sprite from one node towards another over several frames. Draw places and turns it
 * at the start node, then restarts the growth, so a new call replaces a line that is still
 * growing.
 */
#include "screens/social/clans/war/LineSprite.h"

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(LineSprite);

void LineSprite::Draw(const Node& start, const Node& end, Color color) {
    const Vec2 span = end.WorldPosition() - start.WorldPosition();
    SetActive(true);
    GetNode().SetWorldPosition(start.WorldPosition());
    GetNode().SetRotation(std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>);
    GetComponent<Sprite>()->SetColor(color);
    // The target is floored because widths are rounded up: a length of 5.4 would be overshot to 6.
    RestartRoutine(&LineSprite::AnimateProcess, std::floor(std::hypot(span.x, span.y)));
}

// Rounding up makes every frame gain a unit at least, but a frame of no time gains nothing: hence the cap.
Routine LineSprite::AnimateProcess(float length) {
    constexpr float kEagerness = 4;
    constexpr int kMostFrames = 1000;
    const Ref<Sprite> sprite = GetComponent<Sprite>();
    sprite->SetWidth(1);
    for (int frame = 0; frame < kMostFrames && sprite->Width() < length; ++frame) {
        // From width 1 towards 100 with a delta of 0.05, a fifth of the gap gives 20.8, rounded up
        // to 21.
        sprite->SetWidth(std::ceil(Lerp(sprite->Width(), length, Clamp01(Time::Delta() * kEagerness))));
        co_await NextFrame();
    }
}
