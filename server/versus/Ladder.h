#pragma once

#include "server/player/Player.h"

namespace server {

/// The ranking of the colosseum or of the minor league: a row of seats, each with a fixed rank, whose holders change.
class Ladder {
public:
    struct Seat {
        JSON_FIELDS(int, rank);
        JSON_FIELDS(int64_t, holder);
    };

    /// Seats the rivals on first use, and plays out their matches of the days since the last.
    Ladder(World& world, eGameType league);

    /// The best rank first.
    const Records<Seat>& Seats() const { return m_Seats; }
    /// A newcomer is given a seat below all others.
    int RankOf(int64_t serial);
    /// The winner takes the loser's seat, if that is the better one.
    void RecordVictory(int64_t winner, int64_t loser);

private:
    Seat& SeatOf(int64_t serial);
    void SeatRegulars();
    void PlayOneDay();

    World& m_World;
    Records<Seat>& m_Seats;
};

}  // namespace server
