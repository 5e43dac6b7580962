#pragma once

#include <cstdint>

/// Arithmetic on the game day, which begins at midnight in UTC+9 wherever the player is. Times are Unix seconds.
namespace GameDay {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
constexpr int kUtcOffset = 9 * kSecondsPerHour;

/// The start of the game day in which `time` lies.
constexpr int64_t Midnight(int64_t time) {
    return time - (time + kUtcOffset) % kSecondsPerDay;
}

/// Times in the future count as today, too.
constexpr bool IsToday(int64_t time, int64_t now) {
    return time >= Midnight(now);
}

/// How many midnights lie between the two times.
constexpr int64_t DaysBetween(int64_t earlier, int64_t later) {
    return (Midnight(later) - Midnight(earlier)) / kSecondsPerDay;
}

}  // namespace GameDay
