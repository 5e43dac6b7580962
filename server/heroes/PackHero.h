#pragma once

namespace server {

class Player;

/// The code of the leader whom the player last chose for a hero pack. A pack that has been paid for must deliver, so
/// without a choice it is the first leader.
int ReservedHero(Player& player);

}  // namespace server
