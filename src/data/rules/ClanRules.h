#pragma once

#include <cstdint>

#include "data/GameDay.h"
#include "data/rules/HeroRules.h"

/// The limits, prices and timers of clans and their wars.
namespace ClanRules {

constexpr int kMemberGrade = 1;
constexpr int kStaffGrade = 9;
constexpr int kMasterGrade = 10;

constexpr int kMinPlayerLevel = 25;
/// Moonstones.
constexpr int kFoundingPrice = 300;
constexpr int kFewestSeats = 5;
/// A side of a war has as many towers at most.
constexpr int kMostSeats = 20;

// In letters of any script.
constexpr int kMinNameLength = 2;
constexpr int kMaxNameLength = 16;
constexpr int kMaxDescriptionLength = 60;
constexpr int kMaxChatLength = 80;

constexpr int kStickers = 24;
/// The chat line that announces the spoils of a war.
constexpr const char* kSpoilsLine = "#CR#";
constexpr int kRequestWait = 12 * GameDay::kSecondsPerHour;
/// Weekdays count from Monday, which is 0. On Sundays the stones of leaders may be asked for too.
constexpr int kSunday = 6;

// What the giver of a hero stone earns.
constexpr int kGiftStones = 1;
constexpr int kGiftCoins = 100'000;
constexpr int GiftPoints(int heroCode) {
    return heroCode >= HeroRules::kFirstLeaderCode ? 10 : 1;
}

constexpr bool AllowsRevolt(int64_t masterLogin, int64_t now) {
    return masterLogin < now - 5 * GameDay::kSecondsPerDay;
}

// A war takes a day of signing up and a day of battles; both spans count from its start.
constexpr int kSignUpSpan = GameDay::kSecondsPerDay;
constexpr int kWarSpan = 2 * GameDay::kSecondsPerDay;
constexpr int kTowerStars = 5;
/// Clan points.
constexpr int kLightningPrice = 200;

}  // namespace ClanRules
