/*
 * Keeps the clans' membership and describes a clan for the client. Membership is stored twice, as
 * a Seat in the clan and as pl_clan in the player's profile, and Admit and Dismiss change both
 * together. Requests enter through RequireClan, which checks the player's clan against the named
 * one and brings its company and war up to date before anything reads them.
 */
#include "server/clans/Clan.h"

#include <algorithm>

#include "server/clans/ClanChat.h"
#include "server/clans/ClanCompany.h"
#include "server/clans/ClanWar.h"
#include "server/frame/Fields.h"
#include "server/frame/Refusal.h"

namespace server {

Tower* Front::TowerOf(int64_t player) {
    const auto tower = std::ranges::find(towers, player, [](const Tower& each) { return each.keeper.player; });
    return tower == towers.end() ? nullptr : &*tower;
}

// The pointer is into the seats vector, so it must not be kept across Admit or Dismiss.
Seat* Clan::SeatOf(int64_t player) {
    const auto seat = std::ranges::find(seats, player, &Seat::player);
    return seat == seats.end() ? nullptr : &*seat;
}

// The master is whoever has the highest grade, the first of them on a tie. The clan must have at
// least one seat.
Seat& Clan::Master() {
    return *std::ranges::max_element(seats, {}, &Seat::grade);
}

std::vector<Clan*> AllClans(World& world) {
    std::vector<Clan*> clans;
    for (const int64_t serial : world.Stored().Keys<Clan>()) clans.push_back(&world.State<Clan>(serial));
    return clans;
}

// Dismiss leaves "0" in pl_clan, which counts as no clan here.
Clan* ClanOf(Player& player) {
    const int64_t serial = AsLong(player.Info().pl_clan);
    return serial > 0 ? &player.GetWorld().State<Clan>(serial) : nullptr;
}

Clan& RequireClan(Player& player, const Text& namedClan) {
    Clan* clan = ClanOf(player);
    Require(clan && AsLong(namedClan) == clan->serial, "IDS_ERROR_CLAN_MEMBER");
    KeepCompany(player.GetWorld(), *clan);
    AdvanceWar(player.GetWorld(), *clan);
    return *clan;
}

// The player must have a seat in this clan, which RequireClan establishes; the seat is not checked
// for null.
void RequireGrade(Clan& clan, const Player& player, int grade) {
    const char* error = grade == ClanRules::kMasterGrade ? "IDS_ERROR_CLAN_MASTER_ONLY" : "IDS_ERROR_CLAN_STAFF_ONLY";
    Require(clan.SeatOf(player.Serial())->grade >= grade, error);
}

Clan& FoundClan(Player& master) {
    World& world = master.GetWorld();
    const int64_t serial = world.NextSerial();
    Clan& clan = world.State<Clan>(serial);
    clan.serial = serial;
    // Both clocks start at the founding, so that no time before it counts for the computer-run
    // players.
    clan.chattedUntil = clan.recruitedAt = world.Now();
    Admit(clan, master, ClanRules::kMasterGrade);
    return clan;
}

// Checks neither for a free seat nor for an earlier clan, so callers must do that first. The
// returned reference holds until seats next change.
Seat& Admit(Clan& clan, Player& player, int grade) {
    player.Info().pl_clan = ToText(clan.serial);
    player.Info().pl_clandate = ToText(player.Now());
    return clan.seats.emplace_back(Seat{.player = player.Serial(), .joined = player.Now(), .grade = grade});
}

void Dismiss(Clan& clan, Player& player) {
    // Otherwise the request of someone who has left would stay open, and ClanChat::Add relies on
    // there being no more open requests than members.
    ClanChat(player.GetWorld(), clan).WithdrawRequests(player);
    std::erase_if(clan.seats, [&](const Seat& seat) { return seat.player == player.Serial(); });
    player.Info().pl_clan = "0";
}

int64_t KingClan(World& world) {
    const std::vector<Clan*> clans = AllClans(world);
    // On a tie the first in AllClans wins: with points of 0, 40 and 40, the second clan is king.
    const auto best = std::ranges::max_element(clans, {}, &Clan::points);
    return best != clans.end() && (*best)->points > 0 ? (*best)->serial : 0;
}

Shared<CClanData> DescribeClan(World& world, Clan& clan) {
    const auto record = MakeShared<CClanData>();
    record->cl_sid = ToText(clan.serial);
    record->cl_name = record->cl_name_en = clan.name;
    record->cl_desc = clan.description;
    record->cl_level_limit = ToText(clan.levelLimit);
    record->cl_icon = ToText(clan.icon);
    record->cl_master_sid = ToText(clan.Master().player);
    record->cl_member_cnt = ToText(clan.seats.size());
    record->cl_join_limit = ToText(clan.seatLimit);
    record->cl_point = ToText(clan.points);
    record->cl_point_use = ToText(clan.pointsSpent);
    record->cl_war_star = ToText(clan.front.score);
    // A flag and not a count: "1" while some share of the last war is still unsent.
    record->cl_war_cnt = clan.spoilsFor.empty() ? "0" : "1";
    // Goes through all clans for each clan described.
    record->cl_king = KingClan(world) == clan.serial ? "1" : "0";
    return record;
}

}  // namespace server
