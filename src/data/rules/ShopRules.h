#pragma once

#include <cstdint>

/// The free shop item and the store packages.
namespace ShopRules {

constexpr int kFreeItemsPerDay = 10;
constexpr int64_t kFreeItemCooldown = 900;
constexpr int64_t kMonthlyPackageSeconds = 31 * 24 * 3600;

/// `takenCount` belongs to the game day of `lastTaken`; `midnight` is the start of the current one.
constexpr bool IsFreeItemReady(int takenCount, int64_t lastTaken, int64_t now, int64_t midnight) {
    if (takenCount >= kFreeItemsPerDay && lastTaken >= midnight) return false;
    return now >= lastTaken + kFreeItemCooldown;
}

/// A package's receipt mark is -1 until the package is bought.
constexpr bool OwnsPackage(int receiptMark) {
    return receiptMark >= 0;
}

constexpr bool IsMonthlyPackageRunning(int receiptMark, int64_t boughtAt, int64_t now) {
    return OwnsPackage(receiptMark) && now < boughtAt + kMonthlyPackageSeconds;
}

}  // namespace ShopRules
