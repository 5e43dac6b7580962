/*
 * Turns lengths of time in seconds into text in the player's language. A length is split into
 * hours, minutes and seconds; the format id, or for "AUTO" the length itself, then decides which
 * string is filled and with which of these parts.
 */
#include "data/GameDay.h"
#include "data/Util.h"
#include "data/services/CrashServices.h"
#include "data/text/CurrentLanguage.h"
#include "engine/core/Log.h"

using CurrentLanguage::GetString;
using GameDay::kSecondsPerHour;
using GameDay::kSecondsPerMinute;

namespace {

/// A length of time as a stopwatch shows it.
struct Duration {
    // Hours are not wrapped into days: 90061 seconds give 25 hours, 1 minute and 1 second.
    explicit Duration(int total)
        : hours(total / kSecondsPerHour),
          minutes(total % kSecondsPerHour / kSecondsPerMinute),
          seconds(total % kSecondsPerMinute) {}

    int hours;
    int minutes;
    int seconds;
};

// A string whose places do not fit is logged and reported, and the caller gets empty text instead
// of an exception.
std::string FillCustomFormat(const Text& formatId, const Duration& time) {
    try {
        return FillFormat(GetString(formatId), {time.hours, time.minutes, time.seconds});
    } catch (const FormatError& error) {
        Log::Error("{} is invalid! {}", formatId, error.what());
        CrashServices::Get().ErrorReporting("FormatException:");
        return "";
    }
}

}  // namespace

std::string Util::ToTimeFormat(int64_t seconds, const Text& formatId) {
    const Duration time(static_cast<int>(seconds));
    const bool automatic = formatId == "AUTO";
    const bool inMinutes = formatId == "LABEL_TIME_FORMAT_MIN";

    if ((automatic || inMinutes) && seconds < kSecondsPerMinute) return GetString("LABEL_TIME_FORMAT5", {time.seconds});
    // Under "AUTO", 3599 shows as 59 minutes and 59 seconds, and 3600 goes on to the form with
    // hours.
    if (automatic && seconds < kSecondsPerHour) return GetString("LABEL_TIME_FORMAT4", {time.minutes, time.seconds});
    if (automatic) return GetString("LABEL_TIME_FORMAT3", {time.hours, time.minutes, time.seconds});
    if (inMinutes || formatId == "LABEL_TIME_FORMAT_MIN_STRING") return GetString(formatId, {time.hours, time.minutes});
    return FillCustomFormat(formatId, time);
}

std::string Util::ToHourFormat(int seconds) {
    const Duration time(seconds);
    // Odd seconds count as well: 7200 gives 2 hours alone, but 7230 gives 2 hours and 0 minutes.
    if (seconds % kSecondsPerHour < 1) return GetString("LABEL_TIME_FORMAT2", {time.hours});
    return GetString("LABEL_TIME_FORMAT_MIN_STRING", {time.hours, time.minutes});
}
