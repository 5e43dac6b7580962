#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace server {

/// Who may derive a password's key now. Each key takes a thread that answers requests, and a core, for a long while:
/// were there no bound, a crowd of sign-ins would take them all, and every other request would wait behind it. A few
/// more wait their turn in line, first come first served, so that an honest crowd gets in rather than being told to
/// come back at once; past the line, or once one has waited too long, the request is told to come back.
class KeyQueue {
public:
    KeyQueue(size_t atWork, size_t inLine, std::chrono::milliseconds patience);

    /// False when the line is full, or when no key was free before the patience ran out. After true, `Leave` once the
    /// key is derived.
    bool Enter();
    void Leave();

private:
    const size_t m_nAtWork;
    const size_t m_nInLine;
    const std::chrono::milliseconds m_Patience;
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    size_t m_nBusy = 0;
    uint64_t m_nNextTicket = 0;
    /// The tickets of those waiting, oldest first.
    std::deque<uint64_t> m_Line;
};

}  // namespace server
