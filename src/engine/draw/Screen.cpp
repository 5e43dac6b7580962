#include "engine/draw/Screen.h"

namespace {

constexpr float kLeastTallRatio = 1.9f;
constexpr float kGreatestRatio = 2.2f;

float screenHeight = Screen::kOrdinaryHeight;

}  // namespace

void Screen::SetDeviceSize(int width, int height) {
    const float ratio = width > 0 ? static_cast<float>(height) / width : 0;
    screenHeight = ratio < kLeastTallRatio ? kOrdinaryHeight : kWidth * std::min(ratio, kGreatestRatio);
}

Vec2 Screen::Size() {
    return {kWidth, screenHeight};
}

Rect Screen::Bounds() {
    return Rect::Around({}, Size());
}

float Screen::AspectRatio() {
    return screenHeight / kWidth;
}

bool Screen::IsTall() {
    return screenHeight > kOrdinaryHeight;
}
