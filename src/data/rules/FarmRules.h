#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "data/Util.h"
#include "data/enums/eItemType.h"
#include "data/records/progress/CVillageData.h"
#include "data/rules/VillageRules.h"
#include "engine/core/Math.h"

/// The carrot farm's plots and crops, and its market.
namespace FarmRules {

/// Crop codes. The first two are also the seeds that a player may sow; the others come up by luck or by the season.
constexpr int kNoCrop = 0;
constexpr int kCarrot = 1;
constexpr int kMoonStone = 2;
constexpr int kFestiveCarrot = 1225;
constexpr int kGoldCarrot = 1300;
constexpr int kGoldMoonStone = 1301;

struct Crop {
    int code;
    int seconds;
    eItemType yield;
    int count;
};

constexpr std::array kCrops = {
    Crop{kCarrot, 3600, eItemType::Strength, 3},        Crop{kMoonStone, 21600, eItemType::Cash, 5},
    Crop{kFestiveCarrot, 3600, eItemType::Strength, 5}, Crop{kGoldCarrot, 1800, eItemType::Strength, 8},
    Crop{kGoldMoonStone, 7200, eItemType::Cash, 15},
};

/// An unknown code grows as a carrot does.
constexpr const Crop& CropOf(int code) {
    const auto found = std::ranges::find(kCrops, code, &Crop::code);
    return found == kCrops.end() ? kCrops.front() : *found;
}

/// One plot is open even before the farm is built.
inline int PlotCount(const CodeTables& tables, const Shared<CVillageInfo>& farm) {
    return std::min(VillageRules::LevelValue(tables, farm, 1), CVillageData::kPlotCount);
}

constexpr const char* kMarketEvent = "CARROTCNT";

inline int PurchasesToday(const CVillageData& timers, int64_t midnight) {
    return Util::ToLong(timers.vl_carrot_market_date, -1) < midnight ? 0 : Util::ToInt(timers.vl_carrot_market_cnt, -1);
}

/// In moonstones.
constexpr int MarketPrice(int purchasesToday) {
    return std::min(40 * (purchasesToday + 1), 2000);
}

constexpr int MarketCarrots(float eventRatio) {
    return ToInt32(10 * eventRatio);
}

}  // namespace FarmRules
