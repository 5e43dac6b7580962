#pragma once

#include "server/frame/Refusal.h"

namespace server::Errors {

/// In answer to a receipt, it also makes the client consume the purchase.
constexpr const char* kSoldOut = "IDS_ERROR_SOLD_OUT";
/// A receipt that cannot be honoured yet: the client leaves the purchase with the store.
constexpr const char* kPurchaseKept = "IDS_ERROR_PURCHASE_KEPT";

}  // namespace server::Errors
