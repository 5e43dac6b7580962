/*
 * Keeps server time as the device's clock plus one shared offset, and turns timestamps into
 * calendar fields. Until SetCurrentTimestamp has run the offset is 0, so the current time,
 * midnight and IsToday follow the device alone. Calendar conversions add a zone's offset to the
 * timestamp first and then break the sum down as if it were UTC.
 */
#include "data/TimeManager.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/WallClock.h"

namespace {

DateTime CalendarOf(std::time_t time) {
    std::tm calendar{};
    // There is no calendar for a time that is billions of years away.
    if (!gmtime_r(&time, &calendar)) return TimeManager::UnixEpoch;
    // A tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    return {.Year = calendar.tm_year + 1900,
            .Month = calendar.tm_mon + 1,
            .Day = calendar.tm_mday,
            .Hour = calendar.tm_hour,
            .Minute = calendar.tm_min,
            .Second = calendar.tm_sec,
            .DayOfWeek = calendar.tm_wday};
}

}  // namespace

int64_t TimeManager::SetCurrentTimestamp(int64_t serverTime) {
    // With a server time of 1000 and a device time of 940 the span is 60, which later reads add
    // back.
    m_nTimeSpan = serverTime - GetLocalTimestamp();
    return 0;
}

int64_t TimeManager::GetCurrentTimestamp() {
    return GetLocalTimestamp() + m_nTimeSpan;
}

int64_t TimeManager::GetLocalTimestamp() {
    return WallClock::NowSeconds();
}

int64_t TimeManager::GetMidnightTimestamp() {
    return GameDay::Midnight(GetCurrentTimestamp());
}

bool TimeManager::IsToday(int64_t timestamp) {
    return GameDay::IsToday(timestamp, GetCurrentTimestamp());
}

int64_t TimeManager::GetLocalHour(int gameDayHour) {
    return GetLocalHourByTimeStamp(GetMidnightTimestamp() + int64_t{gameDayHour} * GameDay::kSecondsPerHour);
}

int TimeManager::GetLocalHourByTimeStamp(int64_t timestamp) {
    return LocalDateTimeFromUnixTimestamp(timestamp).Hour;
}

std::string TimeManager::GetLocalTimeStringByTimeStamp(int64_t timestamp) {
    const DateTime local = LocalDateTimeFromUnixTimestamp(timestamp);
    return fmt::format("{}:{:02}", local.Hour, local.Minute);
}

DateTime TimeManager::LocalDateTimeFromUnixTimestamp(int64_t timestamp) {
    // The offset is asked for at this timestamp, not for now, because daylight saving can make the
    // two differ.
    return CalendarOf(timestamp + WallClock::UtcOffset(timestamp));
}

DateTime TimeManager::KoreanDateTimeFromUnixTimestamp(int64_t timestamp) {
    return CalendarOf(timestamp + GameDay::kUtcOffset);
}
