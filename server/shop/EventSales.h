#pragma once

#include <string_view>

#include "server/player/Player.h"

namespace server {

/// How often a player has bought what each event sells; it is their `PURCHASE_INFO`.
struct EventSales {
    static constexpr const char* kName = "event-sales";
    Records<PurchaseEventData> counters;
    JSON_MEMBERS(counters);
};

/// The running event of that place which sells this item set or product, if there is one.
Shared<CEventData> FindSale(World& world, std::string_view place, int item);
/// Refuses when there is no such sale, or the player has reached its limit.
void RequireOnSale(Player& player, const Shared<CEventData>& sale);
void CountSale(Player& player, const CEventData& sale);

}  // namespace server
