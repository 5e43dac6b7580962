/*
 * Keeps the ranks of a league as a stored list of seats. A seat's rank stays fixed and a win swaps
 * the holders, so the list remains in order without sorting. Building a Ladder catches up on the
 * days missed, and the changes go straight to the world's state through m_Seats.
 */
#include "server/versus/Ladder.h"

#include "data/GameDay.h"
#include "data/rules/ColosseumRules.h"
#include "engine/core/Math.h"
#include "server/rivals/Rivals.h"

namespace server {
namespace {

/// The first seats hold every rank. Below them the ranks thin out, so that a few wins climb a long way.
constexpr int kCloseSeats = 20;
// Past rank 20 the seats go on at 27 and 36.
constexpr float kRankGrowth = 1.35f;
// On first use the stored day is 0, so this cap also decides how many days a new ladder plays.
constexpr int kMostDaysPlayed = 7;
constexpr int kFavouriteWinsPercent = 60;
constexpr int kUpsetPercent = 20;

struct StoredLadder {
    static constexpr const char* kName = "ladder";
    Records<Ladder::Seat> seats;
    int64_t day = 0;
    JSON_MEMBERS(seats, day);
};

StoredLadder& Stored(World& world, eGameType league) {
    return world.State<StoredLadder>(static_cast<int>(league));
}

}  // namespace

Ladder::Ladder(World& world, eGameType league) : m_World(world), m_Seats(Stored(world, league).seats) {
    if (m_Seats.empty()) SeatRegulars();
    // Today is stored as the days are counted, so another Ladder built on the same day plays
    // nothing more.
    const int64_t lastDay = std::exchange(Stored(world, league).day, world.Midnight());
    const int64_t days = std::min<int64_t>(GameDay::DaysBetween(lastDay, world.Now()), kMostDaysPlayed);
    for (int day = 0; day < days; ++day) PlayOneDay();
}

int Ladder::RankOf(int64_t serial) {
    return SeatOf(serial).rank;
}

void Ladder::RecordVictory(int64_t winner, int64_t loser) {
    Seat& winners = SeatOf(winner);
    // Finding the loser may add a seat and make the list grow. The seats are held by shared
    // pointers, so the winner's reference stays good.
    Seat& losers = SeatOf(loser);
    // If rank 30 beats rank 12, the two change places. A win over a lower seat changes nothing.
    if (losers.rank < winners.rank) std::swap(winners.holder, losers.holder);
}

Ladder::Seat& Ladder::SeatOf(int64_t serial) {
    for (const auto& seat : m_Seats) {
        if (seat->holder == serial) return *seat;
    }
    // The list must hold a seat by now. New seats go to the end with a higher number than the
    // last, which keeps the best rank first.
    const int rank = std::max(m_Seats.back()->rank + 1, ColosseumRules::kEntryRank);
    return *m_Seats.emplace_back(MakeShared<Seat>(Seat{.rank = rank, .holder = serial}));
}

void Ladder::SeatRegulars() {
    int rank = 0;
    for (const int64_t serial : Regulars(m_World)) {
        rank = rank < kCloseSeats ? rank + 1 : ToInt32(static_cast<float>(rank) * kRankGrowth);
        m_Seats.push_back(MakeShared<Seat>(Seat{.rank = rank, .holder = serial}));
    }
}

// Each rival challenges the seat above, so a person who stays away slowly sinks.
void Ladder::PlayOneDay() {
    for (int seat = 1; seat < Count(m_Seats); ++seat) {
        int64_t& challenger = m_Seats[seat]->holder;
        int64_t& defender = m_Seats[seat - 1]->holder;
        if (!IsRival(m_World, challenger)) continue;
        // A challenger of equal level is no favourite and has the smaller chance.
        const bool isFavourite = m_World.PlayerOf(challenger).Level() > m_World.PlayerOf(defender).Level();
        if (!m_World.Chance(isFavourite ? kFavouriteWinsPercent : kUpsetPercent)) continue;
        std::swap(challenger, defender);
        // Nobody fights twice in a day.
        ++seat;
    }
}

}  // namespace server
