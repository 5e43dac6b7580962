#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/services/BridgeServices.h"
#include "engine/scene/Component.h"
#include "startup/bridge/BridgeMessages.h"
#include "startup/bridge/OneStoreAdapter.h"
#include "startup/bridge/ePushType.h"

class NativeHost;

/// The bridge to the native host: it carries requests out, and hands each answer to the latest handler of its kind.
class ExternalInterface : public Component {
public:
    template <class Result>
    using Handler = std::function<void(const Result&)>;

    static ExternalInterface& Instance();

    /// Without a host, as in tests and tools, the few requests that start-up waits for are answered on the spot.
    bool IsEditor() const { return !m_CurrentActivity; }

    // ---- Requests

    void Init(const InitInterface& request, Handler<InitResult> handler);
    void AsyncNotify(const AsyncNotifyInterface& request, Handler<AsyncNotifyResult> handler);
    void Login(LoginInterface request, Handler<LoginResult> handler);
    void SimpleCommand(const SimpleCommandInterface& request, Handler<SimpleCommandResult> handler = {});
    void ExternalEventHandler(const ExternalEventHandlerInterface& request,
                              Handler<ExternalEventHandlerResult> handler);

    void StartTracking(const std::string& event);
    void AddTracking(const std::string& strType, const std::string& strData, const std::string& strISNumber);
    void SendTracking(Handler<SendTrackingResult> handler = {});

    // ---- Notifications

    /// Schedules (`nSet` 1) or cancels (`nSet` 0) the notification `nID`, due in `nDelay` seconds.
    void SendLocalPush(int nID, int64_t nDelay, const Text& strTitle, const Text& strDesc, int nSet, int nType);
    void SendLocalPush(int nID, int64_t nDelay, const Text& strTitle, const Text& strDesc, int nSet, ePushType type);
    void LocalPush(const LocalPushInterface& request, Handler<LocalPushResult> handler);
    void LocalPushExternalInterface();

    // ---- Achievements

    void ShowAchievementView();
    /// Unlocks every achievement of the type up to `value`.
    void UnlockAchievement(eAchievementType type, int value);

    // ---- Purchases

    void UpdateItemList(UpdateItemListInterface request, Handler<UpdateItemListResult> handler);
    void UpdateItemListExternalInterface();
    void SetSkuDetailsDelegate(Handler<SkuDetailsResult> handler) { m_SkuDetailsResult = std::move(handler); }
    void StartIAP(const StartIAPInterface& request, Handler<StartIAPResult> handler);
    void SetIAPEvent(Handler<StartIAPResult> handler) { m_StartIAPResult = std::move(handler); }
    /// Answers the last purchase request with a made-up receipt, for runs without a store.
    Routine SendTestPurchase();

    // ---- OneStore's other requests

    void RequestPurchaseHistory();
    void RequestProductInfo();
    void RequestCheckPurchasability();
    void RequestSubtractPoints();
    void RequestCancelSubscription();
    void ExitOneStore();

    // ---- What the host and the OneStore adapter call, with JSON text

    void OnExternalInterface(const std::string& json);
    void PaymentResponse(const std::string& json);
    void PaymentError(const std::string& json);
    void CommandResponse(const std::string& json);
    void CommandError(const std::string& json) { PaymentError(json); }
    void ReceiptVerificationResponse(const std::string& json);
    void ReceiptVerificationError(const std::string& json) { ReceiptVerificationResponse(json); }

    Ref<NativeHost> m_CurrentActivity;
    /// A OneStore payment or history request is out.
    bool m_bIsIng = false;

private:
    /// No notification has this type, so the first one is never taken for a repeat.
    static constexpr int kNoPushType = -100;

    template <class Message>
    void CallExternalInterface(const Message& message);
    void SendToHost(const std::string& json);

    void OnInitResult(const std::string& json);
    void OnAsyncNotifyResult(const std::string& json);
    void OnUpdateItemListResult(const std::string& json);
    void OnSkuDetailsResult(const std::string& json);
    void OnLoginResult(const std::string& json);
    void OnSendTrackingResult(const std::string& json);
    void OnSimpleCommandResult(const std::string& json);
    void OnExternalEventHandlerResult(const std::string& json);
    void OnLocalPushResult(const std::string& json);
    void OnStartIAPResult(const std::string& json);

    void UnlockLevelAchievement(int level);
    void UnlockLeagueAchievement(int league);
    void UnlockAchievementCode(const std::string& id);

    std::shared_ptr<OneStoreAdapter> GetOneStoreInappInstance();
    void RequestOneStorePaymenet();
    void RequestOneStore(OneStoreAdapter::Command command);
    void DeliverReceipt(const BillingInfo& receipt);
    void SendError_IAP(const std::string& code, const std::string& text);

    Handler<InitResult> m_InitResult;
    Handler<AsyncNotifyResult> m_AsyncNotifyResult;
    Handler<UpdateItemListResult> m_UpdateItemListResult;
    Handler<SkuDetailsResult> m_SkuDetailsResult;
    Handler<LoginResult> m_LoginResult;
    Handler<SendTrackingResult> m_SendTrackingResult;
    Handler<SimpleCommandResult> m_SimpleCommandResult;
    Handler<ExternalEventHandlerResult> m_ExternalEventHandlerResult;
    Handler<LocalPushResult> m_LocalPushResult;
    Handler<StartIAPResult> m_StartIAPResult;

    SendTrackingInterface m_hTrackInterface;
    int64_t m_nLastTimeStamp = 0;
    int m_nLastType = kNoPushType;

    StartIAPInterface m_hStartIAPInterface;
    std::shared_ptr<OneStoreAdapter> m_OneStoreIapRequestAdapter;
    std::string ONESTORE_SKU_ID;
    std::string ONESTORE_SKU_NAME;
};
