#pragma once

#include <optional>
#include <vector>

#include "data/enums/eGameType.h"
#include "engine/core/Shared.h"

struct CHeroData;
struct HeroCode;

/// Which of the player's heroes the roster lists; by default, all.
struct HeroFilter {
    std::vector<Shared<CHeroData>> m_hExceptHeroList = {};
    /// Only the team of this leader.
    int m_nLeaderGroup = 0;
    int m_nSpecificHeroCode = 0;
    /// Only these kinds; an empty list admits nobody.
    std::optional<std::vector<Shared<HeroCode>>> m_hLimitedHeroCode = {};
    /// The battle that the pick is for.
    eGameType m_hGameType = eGameType::None;

    bool Admits(const CHeroData& hero, const HeroCode& row) const;
};
