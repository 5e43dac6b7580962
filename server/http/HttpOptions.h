#pragma once

#include <chrono>
#include <cstddef>

#include "server/http/Limits.h"

namespace server {

/// The limits that a server may be given otherwise than usual, as tests give smaller ones to reach them quickly. Each
/// is the constant of Limits.h of the same name, which says what it is for.
struct HttpOptions {
    std::chrono::milliseconds m_RequestDeadline = limits::kRequestDeadline;
    int m_nMostConnections = limits::kMostConnections;
    std::chrono::milliseconds m_KeptOpen = limits::kKeptOpen;
    std::chrono::milliseconds m_StalledAnswer = limits::kStalledAnswer;
    size_t m_nSharedBodyBytes = limits::kSharedBodyBytes;
    /// The threads that call the responder; 0 is one for each core, from limits::kFewestResponders to kMostResponders.
    int m_nResponders = 0;
    size_t m_nWaitingInLane = limits::kWaitingInLane;
    size_t m_nWaitingForAMember = limits::kWaitingForAMember;
};

}  // namespace server
