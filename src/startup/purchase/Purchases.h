#pragma once

#include <string>

struct StartIAPResult;

/// Completes store purchases: proves the receipt to the server, consumes it at the store and hands the goods over.
namespace Purchases {

/// The store's answer to a purchase, or a purchase that it had kept from an earlier run.
void m_hPurchaseResultEvent(const StartIAPResult& result);
void CheckBilling(const std::string& strBillingInfo, const std::string& strSKU);
void SendConsumeMessage(const std::string& strSKU);

}  // namespace Purchases
