/*
 * Sorts item codes by fixed ranges; the narrower tests pick out codes inside the consumable range.
 */
#pragma once

#include "data/enums/eItemCategory.h"

/// What the range of an item code says about the item.
namespace ItemCodeRules {

constexpr int kFirstConsumable = 10000;
constexpr int kJewelBase = 11400;

constexpr eItemCategory Category(int code) {
    if (code >= 30000 && code <= 49999) return eItemCategory::WEAPON;
    if (code >= kFirstConsumable && code <= 19999) return eItemCategory::CONSUMABLE;
    // Codes in the gaps, such as 20000 to 29999, have no category.
    return code < 100 ? eItemCategory::MONEY : eItemCategory::None;
}

constexpr bool IsGift(int code) {
    return code >= 10700 && code <= 10799;
}

constexpr bool IsEnchantStone(int code) {
    return code >= 11001 && code <= 11099;
}

constexpr bool IsJewel(int code) {
    // The base itself is no jewel, because a jewel's level is its code minus the base and starts
    // at 1.
    return code > kJewelBase && code <= 11499;
}

}  // namespace ItemCodeRules
