#pragma once

#include <cstdint>

struct CPlayerInfoResultData_PlayerInfo;

/// What a summon costs, when one is free, and how the summon cube fills.
namespace SummonRules {

/// The size of every summon that is not a single one.
constexpr int kBatch = 10;
constexpr int kTicket = 10913;
constexpr const char* kPriceEvent = "SMPRICE";

constexpr int64_t kFreeInterval = 1800;
constexpr int kFreePerDay = 5;
constexpr int kFreeAndAdsPerDay = 15;

// How a request pays; without a mode, with moonstones.
constexpr const char* kModeTicket = "TICKET";
constexpr const char* kModeFree = "FREE";
constexpr const char* kModeAds = "ADS";
constexpr const char* kModeBonus = "BONUS";

/// Moonstones for one hero or for a batch.
int Price(int count, float eventRatio);

/// A player's free and ad summons at one moment.
struct Allowance {
    int m_nUsedToday = 0;
    /// Seconds until the next one may be had; 0 once it may.
    int64_t m_nWait = 0;

    bool IsSpent() const { return m_nUsedToday >= kFreeAndAdsPerDay; }
    bool OffersFree() const { return m_nWait == 0 && m_nUsedToday < kFreePerDay; }
    bool OffersAd() const { return m_nWait == 0 && !IsSpent(); }
};

Allowance AllowanceOf(const CPlayerInfoResultData_PlayerInfo& player, int64_t now, int64_t midnight);

struct Cube {
    /// The rarity of the leader inside.
    int m_nRarity;
    /// The summons that fill it.
    int m_nGoal;
};

/// By stage. The first is a welcome present; the others come round again.
constexpr Cube kCubes[] = {{5, 100}, {3, 100}, {4, 100}, {5, 200}, {6, 300}};

Cube CubeOf(const CPlayerInfoResultData_PlayerInfo& player);
bool IsCubeFull(const CPlayerInfoResultData_PlayerInfo& player);
int NextCubeStage(int stage);

/// The costume in which a leader of this rarity arrives.
int LeaderCostume(int heroCode, int rarity);

}  // namespace SummonRules
