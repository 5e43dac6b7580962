#pragma once

/// The kind of a reward or of a shop offer.
enum class eItemCategory {
    None = 0,
    WEAPON = 1,
    CONSUMABLE = 2,
    MONEY = 3,
    HERO = 4,
    HERO_STONE = 5,
    REWARDBOX = 9,
    ARENA_REWARDBOX = 10,
    SPECIAL_REWARDBOX = 11,
};
