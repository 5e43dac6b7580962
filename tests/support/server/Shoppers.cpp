// Veterans who have something particular to do in a shop.

#include "server/player/Player.h"
#include "server/versus/Colosseum.h"
#include "tests/support/server/PreparedAccounts.h"

namespace {

using namespace server;

void EarnLeaguePoints(Player& player) {
    ColosseumPoints(player, eGameType::ColosseumPVP) = 20000;
    ColosseumPoints(player, eGameType::MinorPVP) = 1000;
}

/// More offers and dust slots than the shop has cells, and two offers that the tables do not know.
void SpoilShopLists(Player& player) {
    auto& offers = player.Setting().today_item_list;
    offers[0]->code = "19999";
    offers[5]->code = "9999";
    for (int extra = 0; extra < 3; ++extra) {
        offers.push_back(MakeShared<CPlayerSetting_TodayItem>(*offers[1]));
        player.Setting().today_dust_list.emplace_back(MakeShared<CPlayerSetting_TodayDustItem>())->recv = "1";
    }
}

void SpendEverything(Player& player) {
    constexpr int kRespinKey = 10903;
    player.Info().pl_cash = "0";
    player.Goods().Charge(kRespinKey, player.Goods().Balance(kRespinKey));
}

const PreparedAccount kPenniless("penniless", "veteran", &SpendEverything);
const PreparedAccount kLeagueShopper("league-shopper", "veteran", &EarnLeaguePoints);
const PreparedAccount kOddShopper("odd-shopper", "veteran", &SpoilShopLists);

}  // namespace
