#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/HostFile.h"
#include "startup/bridge/BridgeMessages.h"

/// The stand-in for the Google and Apple stores. No money moves; a purchase is kept until the game consumes it.
class HostStore {
public:
    /// Shows the store's sheet for a product of the payment item table.
    static void AskToBuy(const std::string& sku, std::function<void(bool bought)> onAnswer);
    static void ReportPrices(const std::vector<std::string>& skus);

    /// A product that is still unconsumed is delivered again, and not sold twice.
    void Buy(const std::string& sku);
    void Consume(const std::string& sku);
    /// Delivers the oldest unconsumed purchase again.
    void Restore();

private:
    HostFile<std::vector<BillingInfo>> m_hUnconsumed{"purchases"};
};
