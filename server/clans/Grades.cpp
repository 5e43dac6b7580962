// Who is what in a clan.

#include "protocol/requests/ClanRequests.h"
#include "server/clans/ClanChat.h"
#include "server/clans/ClanCompany.h"
#include "server/frame/Handler.h"

namespace server {
namespace {

using namespace ClanRules;

void Announce(World& world, Clan& clan, const Seat& seat, const char* stringId) {
    ClanChat(world, clan).Announce(world.PlayerOf(seat.player), stringId);
}

void Crown(World& world, Clan& clan, Seat& heir, int gradeOfOldMaster) {
    // Master() is asked before the heir takes the master's grade, while the clan still has just
    // one master.
    clan.Master().grade = gradeOfOldMaster;
    heir.grade = kMasterGrade;
    Announce(world, clan, heir, "MSG_CLAN_CHAT_MASTER");
}

void Revolt(Player& player) {
    World& world = player.GetWorld();
    Clan& clan = RequireClan(player, player.Info().pl_clan);
    // For the sitting master, Crown would lower and raise the very same seat and announce a change
    // that never was.
    Require(clan.Master().player != player.Serial());
    Require(AllowsRevolt(LastLogin(world, clan.Master()), world.Now()), "MSG_CLAN_REVOLT_UNABLE");
    Crown(world, clan, *clan.SeatOf(player.Serial()), kMemberGrade);
}

void Nominate(World& world, Clan& clan, Seat& target, const Text& act) {
    Require(act == "UP" || act == "DOWN");
    // The grade is set, not stepped, so a repeated "UP" lifts nobody past staff.
    target.grade = act == "UP" ? kStaffGrade : kMemberGrade;
    if (act == "UP") Announce(world, clan, target, "MSG_CLAN_CHAT_PROMOTED");
}

/// Officers may remove plain members; all else is up to the master.
void Govern(Player& player, const CClanMemberInfo& request) {
    World& world = player.GetWorld();
    Clan& clan = RequireClan(player, request.m_nClanSID);
    const bool isRemoval = request.m_strMode == "UNREGIST";
    // Any mode but removal needs the master's grade, an unknown one included, which is refused
    // further down.
    RequireGrade(clan, player, isRemoval ? kStaffGrade : kMasterGrade);
    Seat* target = clan.SeatOf(RequireLong(request.m_nTargetSID));
    Require(target != nullptr, "IDS_ERROR_CLAN_GONE");
    // The comparison is strict, so staff cannot remove staff, and nobody can act on their own
    // seat.
    Require(target->grade < clan.SeatOf(player.Serial())->grade, "IDS_ERROR_CLAN_OUTRANKED");

    if (isRemoval) {
        // The announcement reads the seat, so it has to come before the dismissal.
        Announce(world, clan, *target, "MSG_CLAN_CHAT_REMOVED");
        Dismiss(clan, world.PlayerOf(target->player));
    } else if (request.m_strMode == "DELEGATE") {
        Crown(world, clan, *target, kStaffGrade);
    } else {
        Require(request.m_strMode == "NOMINATE");
        Nominate(world, clan, *target, request.m_strAct);
    }
}

CClanMemberInfoResultData ChangeMember(Player& player, const CClanMemberInfo& request) {
    // A revolt goes round Govern, whose grade checks no plain member could pass.
    request.m_strMode == "REVOLT" ? Revolt(player) : Govern(player, request);
    return {.RESULT = "OK", .ITEM_RESULT = player.Goods().Result()};
}

const Handler kClanMember(&ChangeMember);

}  // namespace
}  // namespace server
