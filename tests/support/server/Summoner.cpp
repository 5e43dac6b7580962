// "summoner": a veteran on the brink of a full cube and a new dragon, with one ticket and the creature's skin.
// "hoarder": a veteran whose hero bag is full of spare copies.

#include "data/rules/SummonRules.h"
#include "server/heroes/SummonDraw.h"
#include "server/player/Loot.h"
#include "tests/support/server/PreparedAccounts.h"

using namespace server;

namespace {

constexpr size_t kHeroBag = 80;

void BecomeSummoner(Player& player) {
    player.Goods().Charge(SummonRules::kTicket, player.Goods().Balance(SummonRules::kTicket) - 1);
    player.Goods().GiveHero(RollHero(player.GetWorld(), 1000, 2));
    player.Info().pl_summon_cnt = "80";
    player.Info().pl_tobble_mainskill = "9";
    player.Setting().ps_shop_package5_recv = "0";
}

void FillHeroBag(Player& player) {
    while (player.Heroes().size() < kHeroBag) player.Goods().GiveHero(MakeHero(player.GetWorld(), {.m_nCode = 1}));
}

const PreparedAccount kSummoner("summoner", "veteran", &BecomeSummoner);
const PreparedAccount kHoarder("hoarder", "veteran", &FillHeroBag);

}  // namespace
