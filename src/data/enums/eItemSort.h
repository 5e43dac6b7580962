#pragma once

/// The orders of an equipment list.
enum class eItemSort {
    None = 0,
    CP = 1,  // combat power
    GR = 2,  // evolution grade
    LV = 3,  // level
    TE = 4,  // rarity
    DT = 5,  // newest first
    FV = 6,  // locked first
    TP = 7,  // equipment type
    BP = 8,  // base power
};
