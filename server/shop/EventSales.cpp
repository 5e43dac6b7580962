/*
 * Sells item sets while an event offers them, and counts for each player how often each event has
 * been used. A purchase finds the running sale, checks it against the player's counter, sells the
 * set and then counts it. The counters live in the player's EventSales state and go out both with
 * the purchase reply and with the player's information.
 */
#include "server/shop/EventSales.h"

#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "protocol/requests/ShopRequests.h"
#include "server/frame/Handler.h"
#include "server/frame/Hooks.h"
#include "server/shop/ShopErrors.h"
#include "server/shop/Wares.h"

namespace server {
namespace {

// The result is null until CountSale has noted a first purchase from this event.
Shared<PurchaseEventData> CounterOf(Player& player, const CEventData& sale) {
    return FindBy(player.State<EventSales>().counters, &PurchaseEventData::ev_sid, AsLong(sale.ev_sid));
}

CBuyItemInfoResultData BuyItem(Player& player, const CBuyItemInfo& request) {
    const ShopGoods::Set& set = RequireRow(ShopGoods::ItemSets(), request.m_nItemSetCode);
    const auto sale = FindSale(player.GetWorld(), "BUYITEM", AsInt(request.m_nItemSetCode));
    // This also refuses a null sale, so the dereference below depends on it.
    RequireOnSale(player, sale);
    Sell(player, set);
    // Counted only after Sell, so that a refusal there would not use up the player's limit.
    CountSale(player, *sale);
    return {.ITEM_RESULT = player.Goods().Result(), .PURCHASE_INFO = player.State<EventSales>().counters};
}

void ReportSales(Player& player, CPlayerInfoInfoResultData& state) {
    state.PURCHASE_INFO = player.State<EventSales>().counters;
}

const Handler kBuyItem(&BuyItem);
const OnPlayerInfo kReportSales(&ReportSales);

}  // namespace

Shared<CEventData> FindSale(World& world, std::string_view place, int item) {
    for (const Shared<CEventData>& event : world.Events()) {
        // Both ends belong to the sale, the second of ev_enddate included. If several running
        // events fit, the first in the list is taken.
        const bool isRunning = AsLong(event->ev_startdate) <= world.Now() && world.Now() <= AsLong(event->ev_enddate);
        if (isRunning && event->ev_place.Str() == place && AsInt(event->ev_item) == item) return event;
    }
    return nullptr;
}

void RequireOnSale(Player& player, const Shared<CEventData>& sale) {
    Require(sale != nullptr, Errors::kSoldOut);
    const int limit = AsInt(sale->ev_cnt);
    const auto counter = CounterOf(player, *sale);
    // A limit of 0 or less means none, and a missing counter means nothing bought yet. With a
    // limit of 3, a count of 2 still passes and a count of 3 is refused.
    Require(limit <= 0 || !counter || AsInt(counter->ep_cnt) < limit, Errors::kSoldOut);
}

void CountSale(Player& player, const CEventData& sale) {
    auto counter = CounterOf(player, sale);
    if (!counter) {
        counter = player.State<EventSales>().counters.emplace_back(player.NewRecord<PurchaseEventData>());
        counter->ep_sid = ToText(player.GetWorld().NextSerial());
        counter->ev_sid = sale.ev_sid;
    }
    // Copied at each purchase and not just the first, so the counter takes on the sale's current
    // limit.
    counter->ev_cnt = sale.ev_cnt;
    Increase(counter->ep_cnt);
}

}  // namespace server
