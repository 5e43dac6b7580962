#pragma once

/// The buildings of the village.
enum class eVillageCode {
    None = 0,
    MainTower = 1,
    Magic = 2,
    Knight = 3,
    Storage = 4,
    Forge = 5,
    Circus = 6,
    Motel = 7,
    CarrotFarm = 8,
    GoldMine = 9,
};
