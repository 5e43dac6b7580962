#pragma once

#include "server/clans/Clan.h"

// The computer-run clans and members that keep a lone player company.
namespace server {

/// Founds the clans that every server starts with, unless that has been done.
void SeedClans(World& world);
/// One more, for a war in which nobody else is free.
Clan& FoundWarBand(World& world, int members);

/// Lets the computer-run members do what they would have done since the last look: join, chat, ask and give.
void KeepCompany(World& world, Clan& clan);
/// One of them says hello.
void Greet(World& world, Clan& clan);

bool HasPeople(World& world, const Clan& clan);
int64_t LastLogin(World& world, const Seat& seat);

}  // namespace server
