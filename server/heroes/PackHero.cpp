/*
 * Keeps the leader that a player picks in the PackChoice state, where the request writes it and
 * ReservedHero reads it back; only codes that the tables know as leaders get in.
 */
#include "server/heroes/PackHero.h"

#include "data/tables/rows/HeroCode.h"
#include "protocol/requests/HeroRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Refusal.h"
#include "server/player/Player.h"

namespace server {
namespace {

// A heroCode of 0 means that nothing has been chosen.
struct PackChoice {
    static constexpr const char* kName = "packChoice";
    JSON_FIELDS(int, heroCode);
};

CReservePurchaseHeroInfoResultData ReservePurchaseHero(Player& player, const CReservePurchaseHeroInfo& request) {
    const auto row = player.Tables().GetHeroCode(RequireInt(request.m_nHeroCode));
    Require(row && row->IsLeader());
    player.State<PackChoice>().heroCode = row->hr_code_i();
    return {.RESULT = "OK"};
}

const Handler kReservePurchaseHero(&ReservePurchaseHero);

}  // namespace

int ReservedHero(Player& player) {
    // Reading does not clear the choice, so it holds until another request replaces it. The
    // fallback needs at least one leader in the tables.
    const int chosen = player.State<PackChoice>().heroCode;
    return chosen != 0 ? chosen : player.Tables().GetLeaderList().front()->hr_code_i();
}

}  // namespace server
