#pragma once

#include "data/rules/EventRules.h"
#include "data/rules/ItemRules.h"
#include "server/frame/Refusal.h"
#include "server/player/Player.h"

// Paying for the upgrades of equipment.
namespace server {

/// Refuses any mode but "ITEM" and "CASH".
inline bool IsPaidInCash(const Text& mode) {
    Require(mode == "ITEM" || mode == "CASH");
    return mode == "CASH";
}

inline void Pay(Player& player, const ItemRules::Cost& cost) {
    player.Goods().Charge(cost.code, cost.count);
}

inline void Pay(Player& player, const ItemRules::Choice& price, bool inCash, float eventRatio = 1) {
    if (!inCash) return Pay(player, price.goods);
    player.Goods().Charge(eItemType::Cash, EventRules::Discounted(price.cash, eventRatio));
}

}  // namespace server
