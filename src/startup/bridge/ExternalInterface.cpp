/*
 * Carries the game's requests to the native host as JSON text and routes the host's answers back
 * to the code that asked. A request method stores its handler in a member before the request goes
 * out. An answer enters at OnExternalInterface, which picks a method by the function name in the
 * text; that method reads the full record and invokes the stored handler. A handler stays in place
 * after it has run, and a new request of the same kind replaces it. Purchases also raise a session
 * flag that OnStartIAPResult lowers, whichever store road they took.
 */
#include "startup/bridge/ExternalInterface.h"

#include "data/SessionData.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Scene.h"
#include "startup/bridge/NativeHost.h"
#include "startup/bridge/ReadMessage.h"

namespace {

constexpr const char* kEditorPushToken = "1234";

template <class Result>
Result Succeeded() {
    Result result;
    result.RESULT = "SUCCESS";
    return result;
}

// Leaves the handler uncalled when the text does not read as a Result. The handler is kept
// afterwards, so one registration can serve many answers, as with AsyncNotify's notices.
template <class Result>
void Deliver(const std::string& json, const ExternalInterface::Handler<Result>& handler) {
    if (const Shared<Result> answer = ReadMessage<Result>(json)) Invoke(handler, *answer);
}

}  // namespace

ExternalInterface& ExternalInterface::Instance() {
    return Scene::Service<ExternalInterface>();
}

// Defined in this source file, so only code here can instantiate it; the bridge's other sources
// reach the host through public methods such as LocalPush and SimpleCommand.
template <class Message>
void ExternalInterface::CallExternalInterface(const Message& message) {
    if (!IsEditor()) SendToHost(Json::Write(message));
}

// Needs a host, since it calls through m_CurrentActivity; the IsEditor test in
// CallExternalInterface sees to that.
void ExternalInterface::SendToHost(const std::string& json) {
    Log::Info("Send External Interface : {}", json);
    Shielded([&] { m_CurrentActivity->OnExternalInterface(json); });
}

void ExternalInterface::Init(const InitInterface& request, Handler<InitResult> handler) {
    Util::StartupLog("Init");
    m_InitResult = std::move(handler);
    CallExternalInterface(request);
    if (!IsEditor()) return;

    auto result = Succeeded<InitResult>();
    result.m_PushToken = kEditorPushToken;
    // Any store but "ONE" keeps Login on GOOGLE_PLAYSERVICE and StartIAP on the host's road.
    result.m_strStore = "GOOGLE";
    Invoke(m_InitResult, result);
}

void ExternalInterface::AsyncNotify(const AsyncNotifyInterface& request, Handler<AsyncNotifyResult> handler) {
    m_AsyncNotifyResult = std::move(handler);
    CallExternalInterface(request);
    if (IsEditor()) Invoke(m_AsyncNotifyResult, Succeeded<AsyncNotifyResult>());
}

// Takes the request by value because it fills in m_strUsePlayService itself, overwriting what the
// caller put there.
void ExternalInterface::Login(LoginInterface request, Handler<LoginResult> handler) {
    Util::StartupLog("Login");
    const SessionData& session = SessionData::Instance();
    request.m_strUsePlayService = session.STORE_INFO == "ONE" ? session.CONFIG_DATA->ONESTORE_PLAYSERVICE
                                                              : session.CONFIG_DATA->GOOGLE_PLAYSERVICE;
    m_LoginResult = std::move(handler);
    CallExternalInterface(request);
}

void ExternalInterface::SimpleCommand(const SimpleCommandInterface& request, Handler<SimpleCommandResult> handler) {
    m_SimpleCommandResult = std::move(handler);
    CallExternalInterface(request);
    if (IsEditor()) Invoke(m_SimpleCommandResult, Succeeded<SimpleCommandResult>());
}

void ExternalInterface::ExternalEventHandler(const ExternalEventHandlerInterface& request,
                                             Handler<ExternalEventHandlerResult> handler) {
    m_ExternalEventHandlerResult = std::move(handler);
    CallExternalInterface(request);
    if (IsEditor()) Invoke(m_ExternalEventHandlerResult, Succeeded<ExternalEventHandlerResult>());
}

// Begins a fresh record, so entries left from an earlier event are not sent again.
void ExternalInterface::StartTracking(const std::string& event) {
    m_hTrackInterface = SendTrackingInterface();
    m_hTrackInterface.m_strEvent = event;
}

// The three lists run in parallel: the same index in each describes one entry, so they must grow
// together. Two calls after StartTracking give three lists of two.
void ExternalInterface::AddTracking(const std::string& strType, const std::string& strData,
                                    const std::string& strISNumber) {
    m_hTrackInterface.m_Type.push_back(strType);
    m_hTrackInterface.m_Data.push_back(strData);
    m_hTrackInterface.m_IsNumber.push_back(strISNumber);
}

void ExternalInterface::SendTracking(Handler<SendTrackingResult> handler) {
    m_SendTrackingResult = std::move(handler);
    CallExternalInterface(m_hTrackInterface);
}

void ExternalInterface::LocalPush(const LocalPushInterface& request, Handler<LocalPushResult> handler) {
    m_LocalPushResult = std::move(handler);
    CallExternalInterface(request);
}

void ExternalInterface::UpdateItemList(UpdateItemListInterface request, Handler<UpdateItemListResult> handler) {
    auto& products = SessionData::Instance().PAYMENT_ITEM_LIST;
    products.MakePresent();

    // Whatever list the caller passed is dropped; the names sent are the current products'
    // pi_package_name.
    request.m_ItemList.clear();
    for (const Shared<CPaymentItem>& product : products) request.m_ItemList.push_back(product->pi_package_name);
    m_UpdateItemListResult = std::move(handler);
    CallExternalInterface(request);
}

void ExternalInterface::UpdateItemListExternalInterface() {
    UpdateItemListInterface request;
    request.m_strCommand = "UpdateItemList";
    UpdateItemList(request, [](const UpdateItemListResult&) { Log::Info("Update Complete!"); });
}

void ExternalInterface::StartIAP(const StartIAPInterface& request, Handler<StartIAPResult> handler) {
    SessionData& session = SessionData::Instance();
    // Stays up until OnStartIAPResult, where answers from both roads end.
    session.m_bIgnorePauseSplash = true;
    // SendTestPurchase takes its SKU from this copy.
    m_hStartIAPInterface = request;
    m_StartIAPResult = std::move(handler);
    if (session.STORE_INFO != "ONE") return CallExternalInterface(request);

    // Set before the call below, which reads both. The id also stays for later requests, such as
    // RequestPurchaseHistory.
    ONESTORE_SKU_ID = request.m_strSKU_Alias.Str();
    ONESTORE_SKU_NAME = request.m_strSKU_Name.Str();
    RequestOneStorePaymenet();
}

// Reads the text twice: first as the common InterfaceProtocol for its function name, then, in the
// chosen method, as the full record. A message that cannot be read ends at the first step.
void ExternalInterface::OnExternalInterface(const std::string& json) {
    using Method = void (ExternalInterface::*)(const std::string&);
    static constexpr std::pair<const char*, Method> kAnswers[] = {
        {InitResult::kFunction, &ExternalInterface::OnInitResult},
        {AsyncNotifyResult::kFunction, &ExternalInterface::OnAsyncNotifyResult},
        {UpdateItemListResult::kFunction, &ExternalInterface::OnUpdateItemListResult},
        {SkuDetailsResult::kFunction, &ExternalInterface::OnSkuDetailsResult},
        {LoginResult::kFunction, &ExternalInterface::OnLoginResult},
        {SendTrackingResult::kFunction, &ExternalInterface::OnSendTrackingResult},
        {SimpleCommandResult::kFunction, &ExternalInterface::OnSimpleCommandResult},
        {ExternalEventHandlerResult::kFunction, &ExternalInterface::OnExternalEventHandlerResult},
        {LocalPushResult::kFunction, &ExternalInterface::OnLocalPushResult},
        {StartIAPResult::kFunction, &ExternalInterface::OnStartIAPResult},
    };

    const Shared<InterfaceProtocol> answer = ReadMessage<InterfaceProtocol>(json);
    if (!answer) return;
    const Text& function = answer->m_strFunction;
    for (const auto& [name, method] : kAnswers) {
        if (function == name) return (this->*method)(json);
    }
    Log::Error("{} IS NOT FOUND!", function);
}

void ExternalInterface::OnInitResult(const std::string& json) {
    Deliver(json, m_InitResult);
}

void ExternalInterface::OnAsyncNotifyResult(const std::string& json) {
    Deliver(json, m_AsyncNotifyResult);
}

void ExternalInterface::OnUpdateItemListResult(const std::string& json) {
    Deliver(json, m_UpdateItemListResult);
}

// No request method pairs with this answer; its handler comes from SetSkuDetailsDelegate.
void ExternalInterface::OnSkuDetailsResult(const std::string& json) {
    Deliver(json, m_SkuDetailsResult);
}

void ExternalInterface::OnLoginResult(const std::string& json) {
    Deliver(json, m_LoginResult);
}

void ExternalInterface::OnSendTrackingResult(const std::string& json) {
    Deliver(json, m_SendTrackingResult);
}

void ExternalInterface::OnSimpleCommandResult(const std::string& json) {
    Deliver(json, m_SimpleCommandResult);
}

void ExternalInterface::OnExternalEventHandlerResult(const std::string& json) {
    Deliver(json, m_ExternalEventHandlerResult);
}

void ExternalInterface::OnLocalPushResult(const std::string& json) {
    // Does not use Deliver, because RESULT is logged too, even when no handler was given, as from
    // SendLocalPush.
    const Shared<LocalPushResult> answer = ReadMessage<LocalPushResult>(json);
    if (!answer) return;
    Log::Info("{}", answer->RESULT);
    Invoke(m_LocalPushResult, *answer);
}

void ExternalInterface::OnStartIAPResult(const std::string& json) {
    // Lowered before the text is read, so an unreadable answer also ends the purchase's hold on
    // the flag. OneStore's receipts and errors come through here as well.
    SessionData::Instance().m_bIgnorePauseSplash = false;
    Deliver(json, m_StartIAPResult);
}
