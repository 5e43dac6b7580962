#pragma once

#include "data/records/player/CPaymentItem.h"
#include "server/player/Player.h"

namespace server {

/// What the device's store sells.
Records<CPaymentItem> PaymentItems(const World& world);

}  // namespace server
