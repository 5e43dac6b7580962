#pragma once

#include <functional>
#include <string>

#include "engine/core/Action.h"

/// Receives the text of a reply.
struct OnLoadComplete : std::function<void(const std::string& strJSON)> {
    using function::function;

    /// Told of each attempt that got no reply. Few callers care, since the transport offers the retry itself.
    Action m_OnConnectionLost;
};
