#pragma once

#include "server/player/Player.h"

namespace server {

/// The battle that a player has started, in whatever mode. Starting another abandons it.
struct Battle {
    static constexpr const char* kName = "battle";
    eGameType type = eGameType::None;
    int64_t target = 0;  // the stage or the opponent
    int level = 0;
    std::vector<int64_t> heroes = {};
    int respins = 0;
    JSON_MEMBERS(type, target, level, heroes, respins);
};

/// Stores the deck as well, and refuses an empty one. Returns the deck's heroes.
Records<CHeroData> StartBattle(Player& player, Battle battle, const Text& heroList, const Text& power);

/// Ends the running battle and returns it. Refuses when none of this type runs, so a result is paid once at most.
Battle FinishBattle(Player& player, eGameType type);

/// Those of the battle's heroes whom the player still has.
Records<CHeroData> HeroesOfBattle(Player& player, const Battle& battle);

}  // namespace server
