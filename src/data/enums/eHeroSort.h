#pragma once

/// The orders of a hero list.
enum class eHeroSort {
    None = 0,
    CP = 1,  // combat power
    GR = 2,  // grade
    LV = 3,  // level
    TE = 4,  // rarity
    DT = 5,  // newest first
    FV = 6,  // locked first
    POSITION = 7,
    TP = 8,  // hero code
    DAMAGE = 9,
    US = 10,  // deck slots that hold the hero
    BP = 11,  // base power
    POSITION_LEADERS = 12,
    TP_REVERSE = 13,
    PP = 14,  // potential
    DP = 15,  // defence
};
