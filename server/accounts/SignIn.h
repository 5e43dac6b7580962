#pragma once

#include <string>

#include "server/frame/World.h"
#include "server/http/Form.h"
#include "server/player/Player.h"
#include "server/storage/ProvedSessions.h"

namespace server {

/// Lets the player sign in as a guest with this password; returns the id to sign in with.
std::string AddGuestCredential(Player& player, const std::string& password);

/// On whose behalf the request asks for a password's key, which ranks it in line for one (`KeyQueue`): the account
/// that it signs in to, or else its address.
std::string KeyHolder(const World::Occasion& occasion, const Form& form);

/// Whether a sign-in's form brings a token that the server gave a device of the account that it names, as far as
/// `proved` has seen. Reads no disk, so that a network thread may sort the sign-in by it: its turn checks the token
/// against what is stored.
bool BringsKnownDevice(const ProvedSessions& proved, const Form& form);

}  // namespace server
