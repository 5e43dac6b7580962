#pragma once

#include <cstdint>
#include <vector>

#include "data/services/Service.h"
#include "engine/core/Text.h"

/// The kinds of achievement that the platform keeps.
enum class eAchievementType {
    None = 0,
    Level = 1,
    League = 2,
};

/// One parameter of a tracking event.
struct TrackingValue {
    Text key;
    Text value;
    bool isNumber = false;
};

/// What the session store and the transport ask of the native host.
class BridgeServices : public Service<BridgeServices> {
public:
    virtual void Track(const Text& /*event*/, const std::vector<TrackingValue>& /*values*/ = {}) {}
    virtual void UnlockAchievement(eAchievementType /*type*/, int /*value*/) {}
    /// Schedules (`set` 1) or removes (`set` 0) the local notification `id`, due in `delay` seconds.
    virtual void SendLocalPush(int /*id*/, int64_t /*delay*/, const Text& /*title*/, const Text& /*text*/, int /*set*/,
                               int /*type*/) {}
    /// Sends the simple command "EXIT_APP".
    virtual void ExitApp() {}

    /// Asks the store for its prices of the products in the payment item table.
    virtual void UpdateProductList() {}
    /// Opens the store's payment sheet; its answer goes to the scene root's purchase-result handler.
    virtual void StartPurchase(const Text& /*sku*/, const Text& /*alias*/, const Text& /*name*/) {}
};
