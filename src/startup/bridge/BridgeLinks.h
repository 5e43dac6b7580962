#pragma once

#include "data/services/BridgeServices.h"
#include "engine/scene/Component.h"

/// Carries what the session store and the transport ask of the native host over the bridge.
class BridgeLinks : public Component, public BridgeServices {
public:
    void Track(const Text& event, const std::vector<TrackingValue>& values) override;
    void UnlockAchievement(eAchievementType type, int value) override;
    void SendLocalPush(int id, int64_t delay, const Text& title, const Text& text, int set, int type) override;
    void ExitApp() override;
    void UpdateProductList() override;
    void StartPurchase(const Text& sku, const Text& alias, const Text& name) override;
};
