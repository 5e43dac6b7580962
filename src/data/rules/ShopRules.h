#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

struct CPlayerSetting;

/// The shop's timers, limits and formulas; what it sells is in ShopGoods.h.
namespace ShopRules {

// ---- The today shop

constexpr int64_t kTodayShopSeconds = 23 * 3600;
/// Moonstones for new offers ahead of time, once a game day.
constexpr int kRefreshPrice = 30;
/// Any other `price_type` of an offer means moonstones.
constexpr const char* kPricedInGold = "1";

/// While the event "FREESHOP" is strong enough, the today shop gives its offers away.
constexpr bool IsTodayShopFree(float eventRatio) {
    return eventRatio > 1.5f;
}

// ---- The dust shop

/// Each moonstone spent leaves a gram of dust, times the ratio of the event "DUSTX2".
constexpr int64_t DustFrom(int64_t moonstones, float eventRatio) {
    return static_cast<int64_t>(static_cast<double>(moonstones) * eventRatio);
}

// ---- The free item

constexpr int kFreeItemsPerDay = 10;
constexpr int64_t kFreeItemCooldown = 900;
/// The moonstones of prize types 1 to 6.
constexpr std::array kFreeItemPrizes = {10, 25, 50, 100, 500, 1000};

constexpr int FreeItemPrize(int type) {
    return type >= 1 && type <= std::ssize(kFreeItemPrizes) ? kFreeItemPrizes[type - 1] : kFreeItemPrizes[0];
}

/// `takenCount` belongs to the game day of `lastTaken`; `midnight` is the start of the current one.
constexpr bool IsFreeItemReady(int takenCount, int64_t lastTaken, int64_t now, int64_t midnight) {
    if (takenCount >= kFreeItemsPerDay && lastTaken >= midnight) return false;
    return now >= lastTaken + kFreeItemCooldown;
}

// ---- The store

/// The payment codes of packages 1 to 6.
enum class Package { Monthly = 2000, Growth, Bags, Hero, Skin, CarrotStorage };

constexpr bool IsMoonStonePack(int paymentCode) {
    return paymentCode >= 1000 && paymentCode <= 1999;
}

constexpr int64_t kPassDaySeconds = 24 * 3600;
constexpr int kPassDays = 31;
constexpr int64_t kMonthlyPackageSeconds = kPassDays * kPassDaySeconds;
constexpr int kPassBase = 4500;
constexpr int kPassPerDay = 500;
constexpr int kGrowthBase = 2500;
constexpr int kGrowthPerLevel = 10;
constexpr int kLevelsPerStage = 4;

/// A package's receipt mark is -1 until the package is bought.
constexpr bool OwnsPackage(int receiptMark) {
    return receiptMark >= 0;
}

constexpr bool IsMonthlyPackageRunning(int receiptMark, int64_t boughtAt, int64_t now) {
    return OwnsPackage(receiptMark) && now < boughtAt + kMonthlyPackageSeconds;
}

/// The hero pack is sold twice: its mark is 0 after the SR stage and 1 after the UR stage.
constexpr bool OwnsURPackage(int receiptMark) {
    return receiptMark >= 1;
}

/// Under review by the stores, the bags, the hero pack and the skin can be bought again and again.
bool IsSoldOut(Package package, const CPlayerSetting& setting, int64_t now, bool inReview);

/// The moonstones that a running pass has saved up, `elapsed` seconds after it was bought.
constexpr int64_t PassReward(int64_t elapsed, int received) {
    return std::max<int64_t>(0, kPassBase + kPassPerDay * (elapsed / kPassDaySeconds) - received);
}

/// `levels` is the sum of the difficulties reached in all stages.
constexpr int GrowthReward(int levels, int received) {
    return std::max(0, kGrowthBase + kGrowthPerLevel * levels - std::max(0, received));
}

// ---- Materials

/// Moonstones for the materials that a building still lacks.
constexpr int MissingMaterialPrice(int unitPrice, int missing) {
    return static_cast<int>(std::min<int64_t>(int64_t{unitPrice} * missing, 9900));
}

}  // namespace ShopRules
