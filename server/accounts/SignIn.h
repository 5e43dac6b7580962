#pragma once

#include <string>

#include "server/player/Player.h"

namespace server {

/// Lets the player sign in as a guest with this password; returns the id to sign in with.
std::string AddGuestCredential(Player& player, const std::string& password);

}  // namespace server
