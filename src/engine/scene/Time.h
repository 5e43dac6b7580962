#pragma once

#include <cstdint>

/// The frame clock of the current scene. Game time follows the time scale; real time does not.
namespace Time {

inline constexpr float kFixedDelta = 0.02f;

/// Game seconds since the last frame, or `kFixedDelta` during a fixed step.
float Delta();
float RealDelta();
double Now();
double RealNow();
int64_t Frame();

float Scale();
void SetScale(float scale);

/// The frame rate that the main loop aims for, in a window and headless alike.
int TargetFrameRate();
void SetTargetFrameRate(int rate);
bool VSync();
void SetVSync(bool on);

}  // namespace Time
