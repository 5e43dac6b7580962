#pragma once

/// The shops that sell for the points of one battle mode.
enum class eSpecialShopType {
    None = 0,
    Boss = 1,
    SpecialDungeon = 2,
    Colosseum = 3,
    MinorLeague = 4,
};

/// The word by which the server knows the shop.
constexpr const char* NameOf(eSpecialShopType type) {
    switch (type) {
        case eSpecialShopType::Boss: return "Boss";
        case eSpecialShopType::SpecialDungeon: return "SpecialDungeon";
        case eSpecialShopType::Colosseum: return "Colosseum";
        case eSpecialShopType::MinorLeague: return "MinorLeague";
        default: return "None";
    }
}
