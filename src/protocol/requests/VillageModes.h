#pragma once

/// The values of `m_strMode` in the village's requests.
namespace VillageModes {

// CBuildingWorkInfo
constexpr const char* kLevelUp = "LEVELUP";

// CReceiveTowerRewardInfo
constexpr const char* kTowerReward = "MAIN_TOWER";
constexpr const char* kExchange = "EXCHANGE_COIN";
constexpr const char* kSow = "CARROT_FARM_SEED";
constexpr const char* kHarvest = "CARROT_FARM";
constexpr const char* kPull = "CARROT_FARM_PULL";
constexpr const char* kMarket = "CARROT_MARKET";
constexpr const char* kDig = "GOLDMINE";
constexpr const char* kCircus = "CIRCUS_REWARD";

/// A plot is not as the client believes; this refusal carries the village's timers.
constexpr const char* kPlotOutOfDate = "IDS_ERROR_ALR_CARROT";

}  // namespace VillageModes
