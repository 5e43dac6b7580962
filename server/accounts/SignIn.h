#pragma once

#include <string>

#include "server/frame/World.h"
#include "server/http/Form.h"
#include "server/player/Player.h"

namespace server {

/// Lets the player sign in as a guest with this password; returns the id to sign in with.
std::string AddGuestCredential(Player& player, const std::string& password);

/// On whose behalf the request asks for a password's key, which ranks it in line for one (`KeyQueue`): the account
/// that it signs in to, or else its address.
std::string KeyHolder(const World::Occasion& occasion, const Form& form);

}  // namespace server
