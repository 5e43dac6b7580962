#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

#include "server/http/Limits.h"

namespace server {

/// What the bodies of the requests on their way hold, counted by what is allocated for them rather than what has come.
struct BodyBooks {
    /// Beyond each body's own limits::kOwnBodyBytes, against the shared body bytes that the server was given.
    std::atomic<size_t> m_nShared = 0;
    std::atomic<size_t> m_nAll = 0;
    /// The most that they have held at once since memory was last handed back.
    std::atomic<size_t> m_nPeak = 0;
    /// Hands back to the system what the allocator keeps free; called when the bodies have shrunk from a crowd's.
    std::function<void()> m_HandBack;

    void Add(size_t bytes) {
        const size_t all = m_nAll += bytes;
        for (size_t peak = m_nPeak; peak < all && !m_nPeak.compare_exchange_weak(peak, all);) {
        }
    }
    void Remove(size_t bytes) {
        if (m_nAll -= bytes; m_nAll >= limits::kHandBackBelow || m_nPeak < limits::kHandBackAfter) return;
        if (m_nPeak.exchange(0) >= limits::kHandBackAfter && m_HandBack) m_HandBack();
    }
};

}  // namespace server
