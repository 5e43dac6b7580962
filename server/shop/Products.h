#pragma once

#include "server/player/Player.h"

// What each product of the store is, and whether a player may have it.
namespace server {

/// The package is one that the player owns already.
bool IsSoldOut(Player& player, const CPaymentItem& product);
/// Refuses a product that the player should not be sent to pay for.
void RequireForSale(Player& player, const CPaymentItem& product);
/// The product has been paid for, so neither a full bag nor the end of its event stands in the way.
void Grant(Player& player, const CPaymentItem& product);

}  // namespace server
