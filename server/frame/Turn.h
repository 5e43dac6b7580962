#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

namespace server {

/// The game's turn: one request at a time carries itself out and commits. Those who wait for it stand in two lines,
/// the members whose session has been proved and everyone else (sign-ins, registrations, the configuration, pages
/// drawn in the game's turn, work from inside the process), each first come first served. While both lines have
/// somebody waiting, the turn goes to each in turn, so that a player waits behind at most one of a crowd of
/// newcomers for each member ahead of them, and a newcomer behind at most one member for each newcomer ahead of it:
/// neither line can keep the other waiting for long, however many stand in it. The turn is handed from one to the
/// next, so nobody who comes later takes it first, and only the one whose turn it is is woken.
class Turn {
public:
    enum class Line { Members, Others };

    /// Held from its making until its end.
    class Held {
    public:
        Held(Turn& turn, Line line);
        ~Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        Turn& m_Turn;
    };

    /// How many wait for the turn, in both lines.
    size_t Waiting();

private:
    static constexpr size_t kLines = 2;
    /// One who waits, until the turn is handed to them.
    struct Waiter {
        std::condition_variable m_Woken;
        bool m_bGiven = false;
    };

    void Take(Line line);
    void Give();

    std::mutex m_Lock;
    bool m_bTaken = false;
    std::deque<Waiter*> m_Lines[kLines];
    /// The line that had the turn last.
    size_t m_nLast = 0;
};

}  // namespace server
