#include "server/clans/ClanChat.h"
#include "server/clans/ClanCompany.h"
#include "server/frame/Fields.h"
#include "tests/support/server/PreparedAccounts.h"

using namespace server;

namespace {

/// A veteran who is the master and only member of "Tally Ho", a clan with points to spend, and who asks for stones.
void FoundTallyHo(Player& player) {
    SeedClans(player.GetWorld());
    Clan& clan = FoundClan(player);
    clan.name = "Tally Ho";
    clan.description = "All present and correct.";
    clan.icon = 1004;
    clan.seatLimit = 6;
    clan.points = 300;
    ClanChat(player.GetWorld(), clan).Request(player, *player.Tables().GetHeroCode(1000));
}

const PreparedAccount kChieftain("chieftain", "veteran", &FoundTallyHo);

}  // namespace
