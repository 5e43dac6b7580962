#pragma once

/// The two tabs of the consumables bag.
enum class eConsumableType {
    None = 0,
    Special = 1,
    Normal = 2,
};
