#pragma once

#include <span>
#include <string_view>

#include "data/rules/ShopGoods.h"
#include "server/frame/Fields.h"
#include "server/player/Player.h"

// Handing over what the shops sell.
namespace server {

/// The row that a request names, counted from 1.
template <class Row>
const Row& RequireRow(std::span<const Row> table, std::string_view field) {
    return table[RequireInt(field, 1, static_cast<int>(table.size())) - 1];
}

/// Refuses equipment or a hero for which there is no room.
void Deliver(Player& player, const ShopGoods::Ware& ware);
void Sell(Player& player, const ShopGoods::Listing& listing);
void Sell(Player& player, const ShopGoods::Set& set);

/// As a summon would bring it, but with a potential that the buyer can see.
void GiveBoughtHero(Player& player, int code, int rarity, int potential);

}  // namespace server
