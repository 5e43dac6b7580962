/*
 * Cuts time into rounds of fourteen days counted from a fixed Monday, and turns a day or an entry
 * of a round into a time or a serial.
 */
#include "server/news/Calendar.h"

#include "data/GameDay.h"

namespace server {
namespace {

/// The game day of Monday, 5 January 1970.
constexpr int64_t kFirstMonday = 4 * GameDay::kSecondsPerDay - GameDay::kUtcOffset;
constexpr int kEntriesPerRound = 100;

}  // namespace

Calendar::Calendar(int64_t time) : m_nRound(GameDay::DaysBetween(kFirstMonday, time) / kDays) {}

int64_t Calendar::StartOf(int day) const {
    return kFirstMonday + (m_nRound * kDays + day) * GameDay::kSecondsPerDay;
}

int64_t Calendar::SerialOf(int entry) const {
    // Entry 7 of round 3 gives 307. Entries must stay below 100, or they run into the next round's
    // serials.
    return m_nRound * kEntriesPerRound + entry;
}

}  // namespace server
