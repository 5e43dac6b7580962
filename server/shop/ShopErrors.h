#pragma once

#include "server/frame/Refusal.h"

namespace server::Errors {

/// In answer to a receipt, it also makes the client consume the purchase.
constexpr const char* kSoldOut = "IDS_ERROR_SOLD_OUT";

}  // namespace server::Errors
