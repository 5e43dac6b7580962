// What the buildings pay and sell: one request, with a mode for each.

#include <map>

#include "data/rules/CircusRules.h"
#include "data/rules/FarmRules.h"
#include "data/rules/MineRules.h"
#include "protocol/requests/VillageModes.h"
#include "protocol/requests/VillageRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Refusal.h"
#include "server/player/Deeds.h"
#include "server/village/Farm.h"
#include "server/village/Village.h"

namespace server {
namespace {

using Request = CReceiveTowerRewardInfo;

// Refuses the request while BuildingOf finds nothing, so the lines after a call may count on the
// building.
void RequireBuilt(Player& player, eVillageCode building) {
    Require(static_cast<bool>(BuildingOf(player, building)), "IDS_ERROR_NOT_BUILT");
}

void ClaimTowerReward(Player& player, const Request&) {
    RequireBuilt(player, eVillageCode::MainTower);
    // The player's state holds the timers, so this reference stays valid after the returned
    // pointer is gone.
    Text& lastClaim = VillageTimers(player)->vl_tower_date;
    // The interval runs from the last claim, not from midnight. A claim is accepted again at
    // exactly that time plus the interval.
    Require(player.Now() >= AsLong(lastClaim) + VillageRules::kTowerRewardInterval, Errors::kAlreadyReceived);
    lastClaim = ToText(player.Now());
    player.Goods().Give(eItemType::Cash, player.BuildingValue(eVillageCode::MainTower, 0));
}

void ExchangeCoins(Player& player, const Request&) {
    constexpr eVillageCode kTower = eVillageCode::MainTower;
    const auto work = VillageRules::NextWorkCost(player.Tables(), static_cast<int>(kTower), BuildingOf(player, kTower));
    // The exchange opens only when NextWorkCost has nothing more to name for the main tower.
    Require(!work, Errors::kNotEarned);
    // Charging comes before giving, here and in the other purchases, so a refused charge leaves
    // nothing handed out.
    player.Goods().Charge(eItemType::Coin, VillageRules::kExchangeCoins);
    player.Goods().Give(eItemType::Cash, VillageRules::kExchangeCash);
}

void BuyCarrots(Player& player, const Request&) {
    World& world = player.GetWorld();
    CVillageData& timers = *VillageTimers(player);
    // The price depends on the purchases before this one: the third of a day is priced with 2, and
    // 3 is then stored.
    const int purchases = FarmRules::PurchasesToday(timers, world.Midnight());
    player.Goods().Charge(eItemType::Cash, FarmRules::MarketPrice(purchases));
    player.Goods().Give(eItemType::Strength, FarmRules::MarketCarrots(world.EventRatio(FarmRules::kMarketEvent)));
    // The count and its date belong together, since PurchasesToday judges the count by the timers
    // and midnight.
    timers.vl_carrot_market_cnt = ToText(purchases + 1);
    timers.vl_carrot_market_date = ToText(world.Now());
}

void Dig(Player& player, const Request&) {
    World& world = player.GetWorld();
    CVillageData& timers = *VillageTimers(player);
    const int digs = MineRules::DigsToday(timers, world.Midnight());
    // The mine needs no RequireBuilt: before it is built, digging goes by kUnbuiltYield.
    const int yield = player.BuildingValue(eVillageCode::GoldMine, MineRules::kUnbuiltYield);
    player.Goods().Charge(eItemType::Cash, MineRules::Price(digs));
    player.Goods().Give(eItemType::Coin, MineRules::Coins(yield, digs, world.EventRatio(MineRules::kEvent)));
    timers.vl_goldmine_cnt = ToText(digs + 1);
    timers.vl_goldmine = ToText(world.Now());
    CountDeed(player, Deed::DigMine);
}

// Admits one show or refuses it, by the rest since the last show and by the day's count. The count
// is not cleared at midnight but read as 0 when its date is older: a 4 left from yesterday counts
// as 0, and 1 is stored.
void CountShow(World& world, CVillageData& timers) {
    const int showsToday =
        AsLong(timers.vl_circus_reset_date) < world.Midnight() ? 0 : AsInt(timers.vl_circus_reset_cnt);
    const bool hasRested = world.Now() >= AsLong(timers.vl_circus_date) + CircusRules::kCooldown;
    Require(hasRested && showsToday <= AsInt(world.Limits().MAX_AD_CNT), "IDS_ERROR_CIRCUS_RESTING");
    timers.vl_circus_reset_cnt = ToText(showsToday + 1);
    // One date dates the daily count, the other starts the cooldown; both get the moment of this
    // show.
    timers.vl_circus_reset_date = timers.vl_circus_date = ToText(world.Now());
}

void ClaimCircusReward(Player& player, const Request&) {
    RequireBuilt(player, eVillageCode::Circus);
    CVillageData& timers = *VillageTimers(player);
    // Counted before anything is given, so a refused show pays nothing.
    CountShow(player.GetWorld(), timers);

    const int turn = AsInt(timers.vl_circus_cnt);
    const CircusRules::Prize prize = CircusRules::PrizeOf(turn);
    const float ratio = player.GetWorld().EventRatio(CircusRules::kEvent);
    player.Goods().Give(prize.itemCode, CircusRules::Boosted(prize.count, ratio));
    player.Goods().Give(eItemType::Coin, CircusRules::Boosted(player.BuildingValue(eVillageCode::Circus, 0), ratio));
    // The turn moves through the prizes and wraps to 0 after the last, which keeps it a valid
    // index for PrizeOf. A new day does not reset it.
    timers.vl_circus_cnt = ToText((turn + 1) % Count(CircusRules::kPrizes));
}

CReceiveTowerRewardInfoResultData ReceiveTowerReward(Player& player, const Request& request) {
    using namespace VillageModes;
    // Maps the request's mode to its action. A new mode needs an entry here and a function with
    // this same signature.
    static const std::map<std::string, void (*)(Player&, const Request&)> kActions = {
        {kTowerReward, &ClaimTowerReward},
        {kExchange, &ExchangeCoins},
        {kSow, &Sow},
        {kHarvest, &Harvest},
        {kPull, &PullCrop},
        {kMarket, &BuyCarrots},
        {kDig, &Dig},
        {kCircus, &ClaimCircusReward},
    };
    const auto action = kActions.find(request.m_strMode.Str());
    // An unknown mode must be refused here, because the next line uses the iterator.
    Require(action != kActions.end());
    action->second(player, request);
    // Built after the action, so the reply carries the goods and timers as the action left them.
    return {.ITEM_RESULT = player.Goods().Result(),
            .VILLAGE_DATA = VillageTimers(player),
            .QUEST_INFO = player.ChangedQuest()};
}

const Handler kReceiveTowerReward(&ReceiveTowerReward);

}  // namespace
}  // namespace server
