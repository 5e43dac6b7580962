#include "engine/ui/Ease.h"

#include "engine/core/Math.h"

namespace {

// A fall, then three hops, each half as long and so a quarter as high as the one before.
float Bounce(float time) {
    constexpr float kTimeInFalls = 2.75f;
    float falls = time * kTimeInFalls;
    if (falls < 1) return falls * falls;

    falls -= 1;
    float hop = 1;
    while (falls > hop && hop > 0.25f) {
        falls -= hop;
        hop /= 2;
    }
    return 1 - falls * (hop - falls);
}

}  // namespace

float Eased(Ease ease, float time) {
    constexpr float kOvershoot = 1.7f;
    time = Clamp01(time);
    const float left = 1 - time;
    switch (ease) {
        case Ease::In: return time * time;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return time * time * (3 - 2 * time);
        case Ease::BounceIn: return Bounce(time);
        case Ease::BounceOut: return 1 - Bounce(left);
        case Ease::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        default: return time;
    }
}
