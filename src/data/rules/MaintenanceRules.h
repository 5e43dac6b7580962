#pragma once

#include <string_view>

#include "engine/core/Unicode.h"

/// What the configuration's maintenance mode means, to the client that closes its doors and the server that refuses.
namespace MaintenanceRules {

/// "OFF" and the like mean that there is no maintenance. A server may write them in any script, so they are counted in
/// characters, not bytes.
constexpr int kLongestIdleMode = 3;

inline bool IsUnderMaintenance(std::string_view mode) {
    return Unicode::CountLetters(mode) > kLongestIdleMode;
}

}  // namespace MaintenanceRules
