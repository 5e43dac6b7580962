/*
 * Turns service calls into calls on ExternalInterface and keeps no state of its own. Simple
 * requests are passed straight on, tracking takes a sequence of calls, and a purchase is packed
 * into a request whose result goes to Purchases::m_hPurchaseResultEvent.
 */
#include "startup/bridge/BridgeLinks.h"

#include "startup/bridge/ExternalInterface.h"
#include "startup/purchase/Purchases.h"

void BridgeLinks::Track(const Text& event, const std::vector<TrackingValue>& values) {
    ExternalInterface& bridge = ExternalInterface::Instance();
    bridge.StartTracking(event);
    // Values belong between StartTracking, which names the event, and SendTracking. An event
    // without values is still sent.
    for (const TrackingValue& value : values) bridge.AddTracking(value.key, value.value, value.isNumber ? "Y" : "N");
    bridge.SendTracking();
}

void BridgeLinks::UnlockAchievement(eAchievementType type, int value) {
    ExternalInterface::Instance().UnlockAchievement(type, value);
}

void BridgeLinks::SendLocalPush(int id, int64_t delay, const Text& title, const Text& text, int set, int type) {
    ExternalInterface::Instance().SendLocalPush(id, delay, title, text, set, type);
}

void BridgeLinks::ExitApp() {
    // Only the command is given; both of its values keep their empty defaults.
    ExternalInterface::Instance().SimpleCommand({"EXIT_APP"});
}

void BridgeLinks::UpdateProductList() {
    ExternalInterface::Instance().UpdateItemListExternalInterface();
}

void BridgeLinks::StartPurchase(const Text& sku, const Text& alias, const Text& name) {
    StartIAPInterface request;
    request.m_strSKU = sku;
    request.m_strSKU_Alias = alias;
    request.m_strSKU_Name = name;
    request.m_strServer = "1";
    ExternalInterface::Instance().StartIAP(request, Purchases::m_hPurchaseResultEvent);
}
