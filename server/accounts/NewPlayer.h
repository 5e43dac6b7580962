#pragma once

#include <string>

#include "server/player/Player.h"

namespace server {

/// A new member whose player is as yet unnamed and has what everyone starts with. Nobody can sign in to it until it
/// is given a credential, so computer-run players are made this way too.
Player& CreatePlayer(World& world, const std::string& memberName = "");

/// Refuses a name that is unfit or taken.
void NamePlayer(Player& player, const std::string& name);

}  // namespace server
