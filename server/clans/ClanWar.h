#pragma once

#include "protocol/requests/ClanRequests.h"
#include "server/clans/Clan.h"

// Wars follow each other without a break, at the same times for every clan.
namespace server {

/// The start of the war in which that moment lies.
int64_t WarStart(int64_t time);
/// The leader who is barred from the present war.
int BarredHero(const World& world);
int AttackLimit(const World& world);

/// Ends a war whose time is up, finds an enemy on the day of battles, and makes the computer's attacks that are due.
void AdvanceWar(World& world, Clan& clan);
/// Signs the clan up, and sends its members the spoils of the last war.
void Enlist(Player& officer, Clan& clan);

/// Takes stars from an enemy's tower, and returns how many of them count for `front`.
int Strike(Front& front, Tower& target, int stars, int64_t time);

/// Gives a computer-run keeper a team for this war, near the strength of the player who first sees it.
void ManTower(const Seat& keeper, Player& viewer);

CClanInfoInfoResultData DescribeWar(Player& viewer, Clan& clan);

}  // namespace server
