#pragma once

#include <cstdint>

/// The date and time: the system's, unless a test or journey has taken it over. Any thread may read it.
namespace WallClock {

/// Seconds since 1970 UTC.
double Now();
int64_t NowSeconds();

/// Seconds east of UTC of the device's time zone at that time; 0 on a virtual clock.
int UtcOffset(int64_t time = NowSeconds());

/// From here on time stands still at `now` and moves only through `Advance`.
void SetVirtual(double now);
void Advance(double seconds);
void UseSystem();

}  // namespace WallClock
