#pragma once

#include <vector>

#include "data/enums/eGameType.h"
#include "engine/core/Shared.h"

struct CHeroData;

/// What a deck's special heroes and the battle mode do to the stats of a whole team.
struct TeamRatios {
    enum class Role { Ordinary, ClanDefender, EmptyClan };

    static TeamRatios Of(const std::vector<Shared<CHeroData>>& deck, eGameType deckType, Role role);

    float hp = 1;
    float defence = 1;
    float attack = 1;
    /// Scales what the creature's gauge gains.
    float gauge = 1;
};
