/*
 * Reads and sets the clock of the current scene, so these functions need a scene to exist, and a
 * new scene starts with fresh values.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Scene.h"

namespace Time {
namespace {

FrameClock& Clock() {
    return Scene::Instance().Clock();
}

}  // namespace

float Delta() {
    return Clock().delta;
}
float RealDelta() {
    return Clock().realDelta;
}
double Now() {
    return Clock().now;
}
double RealNow() {
    return Clock().realNow;
}
int64_t Frame() {
    return Clock().frame;
}
float Scale() {
    return Clock().scale;
}
void SetScale(float scale) {
    // At zero, game time and the waits on it stand still while real time runs on.
    Clock().scale = std::max(scale, 0.0f);
}
int TargetFrameRate() {
    return Clock().targetFrameRate;
}
void SetTargetFrameRate(int rate) {
    Clock().targetFrameRate = std::max(rate, 1);
}
bool VSync() {
    return Clock().vSync;
}
void SetVSync(bool on) {
    Clock().vSync = on;
}

}  // namespace Time
