#pragma once

/// The currencies; their values are also their item codes.
enum class eItemType {
    None = 0,
    Cash = 1,
    Coin = 2,
    Strength = 3,
    Stone = 4,
    Exp = 5,
    BossPoint = 6,
    Dust = 7,
};
