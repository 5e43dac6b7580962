#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace server {

/// Who may derive a password's key now. Each key takes a thread that answers requests, and a core, for a long while:
/// were there no bound, a crowd of sign-ins would take them all, and every other request would wait behind it. A few
/// more wait their turn in line; past the line, or once one has waited too long, the request is told to come back.
///
/// Each key is asked for on behalf of a holder: the account that signs in, or the address that registers. The line is
/// ordered by how long ago its holder last had a key, the holder that never had one (or had it so long ago that it is
/// forgotten) first, and those that tie in the order they came. So a crowd that signs in over and over only ever
/// waits behind somebody who has not, and when the line is full, a newcomer that ranks ahead of the last in line takes
/// its place, and that one is told to come back. An honest crowd, of different accounts that had no key lately, is
/// served first come first served.
class KeyQueue {
public:
    /// Remembers the holders of this many keys at most, the latest.
    static constexpr size_t kRemembered = 4096;

    KeyQueue(size_t atWork, size_t inLine, std::chrono::milliseconds patience);

    /// False when the line is full of those who rank ahead, when a newcomer took this one's place, or when no key was
    /// free before the patience ran out. After true, `Leave` once the key is derived.
    bool Enter(const std::string& holder);
    void Leave();

    /// How many wait in line now.
    size_t Waiting();

private:
    struct Waiter {
        const std::string& m_strHolder;
        /// In the order they came.
        uint64_t m_nTicket;
        /// Set by the newcomer that took its place.
        bool m_bTurnedAway = false;
    };
    /// The serial of the holder's last key, 0 for none, and then the ticket: the lesser goes first. It is looked up
    /// afresh each time, since another request of the same holder may take a key while this one waits.
    using Rank = std::pair<uint64_t, uint64_t>;

    Rank RankOf(const Waiter& waiter) const;
    bool IsFirst(const Waiter& waiter) const;
    /// Takes a key for the holder, and remembers that it had one.
    void Take(const std::string& holder);

    const size_t m_nAtWork;
    const size_t m_nInLine;
    const std::chrono::milliseconds m_Patience;
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    size_t m_nBusy = 0;
    uint64_t m_nNextTicket = 0;
    uint64_t m_nKeysTaken = 0;
    std::vector<Waiter*> m_Line;
    /// The holders of the latest keys, the latest first, each with the serial of its last key.
    std::list<std::pair<std::string, uint64_t>> m_Latest;
    std::unordered_map<std::string, std::list<std::pair<std::string, uint64_t>>::iterator> m_LastKeys;
};

}  // namespace server
