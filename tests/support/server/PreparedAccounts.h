#pragma once

#include <source_location>
#include <string>

#include "server/player/Player.h"

// Accounts for tests and journeys, made in process only. Three kinds are defined here:
//   recruit   named, and at the start of the tutorial
//   beginner  named and past the tutorial, with only what everyone starts with
//   veteran   level 40, sixty stages cleared, every leader, a full story deck, and plenty of everything to spend

using Preparer = void (*)(server::Player&);

/// Defines another kind, which starts as its base: `const PreparedAccount kBroke("broke", "veteran", &SpendAll);`.
struct PreparedAccount {
    PreparedAccount(const std::string& kind, const std::string& base, Preparer prepare);
};

/// Adds a feature's state to a kind: `const Preparation kVillage("veteran", &BuildVillage);`.
struct Preparation {
    Preparation(const std::string& kind, Preparer prepare,
                std::source_location where = std::source_location::current());
};

/// The first player of a kind is named after it ("Veteran"); later ones have their serial added.
server::Player& PreparePlayer(server::World& world, const std::string& kind);
