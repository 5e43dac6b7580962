#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace server {

class Connection;

/// How far a connection that holds one of the places has come. Past the most connections at once, a newcomer takes the
/// place of the one that has gone longest without progress. A member's connection that was kept open after an answer
/// is Kept until the next request begins to come.
enum class Stage { Kept, Waiting, Answering, Sending, Cut };

/// One of the places among the most connections at once, which the listener looks through for those that have gone
/// longest without progress, and which passes from a kept connection's answer to its next request.
struct Place {
    std::weak_ptr<Connection> m_Connection;
    std::atomic<Stage> m_Stage = Stage::Waiting;
    /// Since when, in the steady clock's nanoseconds, it has made no progress: its acceptance while it waits for its
    /// request, and then the last time its client took a good piece of its answer, or all that was on its way.
    std::atomic<int64_t> m_nStill = 0;
    /// When its answer began, and what its client had taken of it at the last look.
    std::atomic<int64_t> m_nBegun = 0;
    std::atomic<size_t> m_nTaken = 0;
};

/// The steady clock's time, in the nanoseconds in which the places keep theirs.
inline int64_t SteadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace server
