#pragma once

#include <cstdint>
#include <string>

#include "data/GameDay.h"

/// A moment as a calendar and a wall clock show it.
struct DateTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int DayOfWeek = 4;  // 0 is Sunday
};

/// The server's clock as the client knows it: the device's clock plus an offset learned at login.
class TimeManager {
public:
    static constexpr DateTime UnixEpoch{};

    static int64_t SetCurrentTimestamp(int64_t serverTime);
    static int64_t GetCurrentTimestamp();
    static int64_t GetLocalTimestamp();

    static int64_t GetMidnightTimestamp();
    static bool IsToday(int64_t timestamp);
    static constexpr int GetGMT() { return GameDay::kUtcOffset; }

    /// What the device's clock shows at this hour of the game day.
    static int64_t GetLocalHour(int gameDayHour);
    static int GetLocalHourByTimeStamp(int64_t timestamp);
    /// Hour and minute, such as "9:05".
    static std::string GetLocalTimeStringByTimeStamp(int64_t timestamp);

    static DateTime LocalDateTimeFromUnixTimestamp(int64_t timestamp);
    static DateTime KoreanDateTimeFromUnixTimestamp(int64_t timestamp);

private:
    static inline int64_t m_nTimeSpan = 0;
};
