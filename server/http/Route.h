#pragma once

#include <cstdint>
#include <optional>

#include "server/http/Lanes.h"
#include "server/http/WebMessages.h"

namespace server {

/// Where a request goes, as worked out on its network thread as soon as it has come whole: its answer at once, when
/// it needs no responder, or the lane in which it waits for one.
struct Route {
    std::optional<WebResponse> m_Answer;
    Lane m_Lane = Lane::Open;
    /// In Lane::Member, whose session the request proved; in Lane::Open, the account that the request names, if it
    /// names one, as a number of its own (0 for none).
    int64_t m_nMember = 0;
};

}  // namespace server
