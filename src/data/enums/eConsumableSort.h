#pragma once

/// The orders of a consumable list.
enum class eConsumableSort {
    None = 0,
    TP = 1,  // item code
    DT = 2,  // newest first
    CN = 3,  // count
};
