#pragma once

#include <cstdint>

#include "data/tables/rows/ConsumableItemCode.h"

/// Selling, opening and composing consumables.
namespace ConsumableRules {

/// The codes of parcels and chests.
constexpr bool IsContainer(int code) {
    return (code >= 10701 && code <= 10899) || (code >= 10951 && code <= 10999);
}

/// It is used piece by piece; anything else is sold by the stack.
inline bool IsUsable(const ConsumableItemCode& row) {
    constexpr int kUsableType = 2;
    return Util::ToInt(row.im_type, -1) == kUsableType;
}

/// In coins.
inline int64_t SalePrice(const ConsumableItemCode& row, int count) {
    return Util::ToLong(row.im_price, -1) * count;
}

/// How many make one of the next code; below 1 for what does not compose.
inline int SetSize(const ConsumableItemCode& row) {
    return Util::ToInt(row.im_compose, -1);
}

struct Composition {
    int used = 0;
    int made = 0;
};

constexpr Composition Compose(int owned, int setSize, bool half) {
    const int made = (half ? owned / 2 : owned) / setSize;
    return {made * setSize, made};
}

}  // namespace ConsumableRules
