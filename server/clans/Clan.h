#pragma once

#include <string>
#include <vector>

#include "data/rules/ClanRules.h"
#include "server/player/Player.h"

namespace server {

/// A member's place in a clan.
struct Seat {
    int64_t player = 0;
    int64_t joined = 0;
    int grade = ClanRules::kMemberGrade;
    int points = 0;
    /// A computer-run member who has stopped coming.
    bool dormant = false;
    JSON_MEMBERS(player, joined, grade, points, dormant);
};

/// A member's part in a war. It stands to the end, even if its keeper leaves the clan.
struct Tower {
    Seat keeper;
    int stars = ClanRules::kTowerStars;
    int64_t lastHit = 0;
    int attacks = 0;
    int starsWon = 0;
    int64_t lastTarget = 0;
    JSON_MEMBERS(keeper, stars, lastHit, attacks, starsWon, lastTarget);
};

/// One clan's side of its latest war.
struct Front {
    int64_t start = 0;
    int64_t enemy = 0;
    int score = 0;
    /// The enemy's score, once the war is over.
    int finalEnemyScore = 0;
    bool running = false;
    std::vector<Tower> towers;
    JSON_MEMBERS(start, enemy, score, finalEnemyScore, running, towers);

    /// Null for a player without one.
    Tower* TowerOf(int64_t player);
};

/// A clan as it is stored.
struct Clan {
    static constexpr const char* kName = "clan";
    int64_t serial = 0;
    std::string name;
    std::string description;
    int icon = 1;
    int levelLimit = 0;
    int seatLimit = ClanRules::kFewestSeats;
    int points = 0;
    int pointsSpent = 0;
    std::vector<Seat> seats;
    JSON_MEMBERS(serial, name, description, icon, levelLimit, seatLimit, points, pointsSpent, seats);

    /// The start of the last war that it has signed up for.
    int64_t enlistedFor = 0;
    Front front;
    /// Those whose share of the last war has not been sent yet, and its size in moonstones.
    std::vector<int64_t> spoilsFor;
    int spoils = 0;
    /// Up to when the computer-run players have had their say, and when the last of them joined.
    int64_t chattedUntil = 0;
    int64_t recruitedAt = 0;
    JSON_MEMBERS(enlistedFor, front, spoilsFor, spoils, chattedUntil, recruitedAt);

    /// Null for a stranger.
    Seat* SeatOf(int64_t player);
    Seat& Master();
    int FreeSeats() const { return seatLimit - static_cast<int>(seats.size()); }
};

/// Oldest first.
std::vector<Clan*> AllClans(World& world);
/// Null for a player without one.
Clan* ClanOf(Player& player);
/// The player's clan, brought up to the present. Refuses a player who is not in the clan that the request names.
Clan& RequireClan(Player& player, const Text& namedClan);
/// Refuses a member below that grade.
void RequireGrade(Clan& clan, const Player& player, int grade);

/// An empty clan with that master.
Clan& FoundClan(Player& master);
Seat& Admit(Clan& clan, Player& player, int grade = ClanRules::kMemberGrade);
void Dismiss(Clan& clan, Player& player);

/// The clan with the most points bears the king's mark; 0 while nobody has any.
int64_t KingClan(World& world);
Shared<CClanData> DescribeClan(World& world, Clan& clan);

}  // namespace server
