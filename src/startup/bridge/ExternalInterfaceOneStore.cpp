// The direct road to OneStore, whose answers are turned into those that the other stores give.
#include "data/SessionData.h"
#include "data/Settings.h"
#include "data/TimeManager.h"
#include "data/services/ShellServices.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "protocol/wire/Credentials.h"
#include "startup/bridge/ExternalInterface.h"
#include "startup/bridge/NativeHost.h"
#include "startup/bridge/ReadMessage.h"

namespace {

constexpr const char* kGooglePayType = "1";
constexpr const char* kOneStorePayType = "3";
constexpr const char* kChangeProperties = "requestChangeProductProperties";
constexpr size_t kTestReceiptLength = 412;
constexpr size_t kTestSignatureLength = 344;

const std::string& ONESTORE_APP_ID() {
    return Settings::Instance().Named("onestore.app_id");
}

// Payment answers carry receipts and signatures, so they pass through MaskJson before they are
// logged.
void LogMasked(const std::string& json) {
    Log::Info("{}", Credentials::MaskJson(json));
}

// Maps a OneStore product id to the pi_package_name that UpdateItemList sends to the host. An id
// that matches no listing comes back unchanged.
std::string PackageNameOf(const std::string& oneStoreId) {
    // A listing without its OneStore id must not stand in for an answer that names no product.
    if (oneStoreId.empty()) return oneStoreId;
    for (const Shared<CPaymentItem>& product : SessionData::Instance().PAYMENT_ITEM_LIST) {
        if (product->pi_package_name_one == oneStoreId) return product->pi_package_name;
    }
    return oneStoreId;
}

}  // namespace

// Creates the adapter on first use and keeps it until ExitOneStore. The result is null without a
// host or where the host has no OneStore, so callers must test it; a null is not remembered, and
// the next call asks again.
std::shared_ptr<OneStoreAdapter> ExternalInterface::GetOneStoreInappInstance() {
    if (!m_OneStoreIapRequestAdapter && !IsEditor()) {
        // Fixed when the adapter is created, so BUILD_TYPE must be set by then; LandingWindow
        // fills it from the host's Init answer.
        const bool debug = SessionData::Instance().BUILD_TYPE == "debug";
        Log::Info("OneStore Debug Mode : {}", debug);
        m_OneStoreIapRequestAdapter = m_CurrentActivity->CreateOneStoreAdapter(debug);
    }
    return m_OneStoreIapRequestAdapter;
}

void ExternalInterface::RequestOneStorePaymenet() {
    // Timestamp, random number and member id, such as 1700000000_482_15, make the tag; it serves
    // as both transaction id and payload.
    const std::string tag = fmt::format("{}_{}_{}", TimeManager::GetCurrentTimestamp(), Util::GetRandomInt(100, 999),
                                        SessionData::Instance().MEMBER_DATA->mb_sid);
    Log::Info("{}", tag);
    const auto adapter = GetOneStoreInappInstance();
    if (!adapter) return Log::Warning("OneStoreIAP is NULL");

    Log::Info("Call Onestore :{}/{}/{}/{}/{}", ONESTORE_APP_ID(), ONESTORE_SKU_ID, ONESTORE_SKU_NAME, tag, tag);
    adapter->RequestPayment({ONESTORE_APP_ID(), ONESTORE_SKU_ID, ONESTORE_SKU_NAME, tag, tag});
    m_bIsIng = true;
}

void ExternalInterface::RequestOneStore(OneStoreAdapter::Command command) {
    command.m_strAppID = ONESTORE_APP_ID();
    if (const auto adapter = GetOneStoreInappInstance()) adapter->Request(command);
}

void ExternalInterface::RequestPurchaseHistory() {
    RequestOneStore({.m_strMethod = "requestPurchaseHistory", .m_hProductIDs = {ONESTORE_SKU_ID}});
    m_bIsIng = true;
}

void ExternalInterface::RequestProductInfo() {
    RequestOneStore({.m_strMethod = "requestProductInfo"});
}

void ExternalInterface::RequestCheckPurchasability() {
    RequestOneStore({.m_strMethod = "requestCheckPurchasability", .m_hProductIDs = {ONESTORE_SKU_ID}});
}

void ExternalInterface::RequestSubtractPoints() {
    RequestOneStore(
        {.m_strMethod = kChangeProperties, .m_strAction = "subtract_points", .m_hProductIDs = {ONESTORE_SKU_ID}});
}

void ExternalInterface::RequestCancelSubscription() {
    RequestOneStore({.m_strMethod = kChangeProperties,
                     .m_strAction = "cancel_subscription",
                     .m_hProductIDs = {Settings::Instance().Named("onestore.subscription_id")}});
}

void ExternalInterface::ExitOneStore() {
    // The member is emptied first, so a later request creates a new adapter instead of using one
    // that has exited.
    if (const auto adapter = std::exchange(m_OneStoreIapRequestAdapter, nullptr)) adapter->Exit();
}

// Translates OneStore's answer into a BillingInfo. Code "0" leads to a receipt; another code, one
// that is missing or one that is not a number goes to SendError_IAP.
void ExternalInterface::PaymentResponse(const std::string& json) {
    LogMasked(json);
    m_bIsIng = false;
    const JsonValue response = ReadMessageTree(json);
    const JsonValue& result = response["result"];
    const std::string code = result["code"].AsString("-1");
    if (Util::ToInt(code, -1) != 0) return SendError_IAP(code, result["message"].AsString());

    // Only the first product is taken. The typed zero marks an array index, where a plain 0 could
    // also convert to a null key pointer.
    const BillingInfo receipt{
        .m_strType = kOneStorePayType,
        .m_strItem = PackageNameOf(result["product"][size_t{0}]["id"].AsString()),
        .m_strPayload = result["txid"].AsString(),
        .m_strReceipt = result["receipt"].AsString(),
        .m_strSignature = response["identifier"].AsString(),
        .m_strAppID = ONESTORE_APP_ID(),
    };
    LogMasked("Billing: " + Json::Write(receipt));
    DeliverReceipt(receipt);
}

// Also serves CommandError, so a failed command reaches the purchase handler too. A missing
// errorCode becomes "-1".
void ExternalInterface::PaymentError(const std::string& json) {
    LogMasked(json);
    m_bIsIng = false;
    const JsonValue error = ReadMessageTree(json);
    SendError_IAP(error["errorCode"].AsString("-1"), error["errorMessage"].AsString());
}

// The outcome of a command is not handed to a handler; it ends the pending state and hides the
// loading sign.
void ExternalInterface::CommandResponse(const std::string& json) {
    LogMasked(json);
    m_bIsIng = false;
    ShellServices::Get().ShowLoading(false);
}

void ExternalInterface::ReceiptVerificationResponse(const std::string& json) {
    LogMasked(json);
}

// Writes the answer as JSON and feeds it to OnStartIAPResult, so the purchase handler and the
// splash flag are treated as for a host answer. The receipt is JSON text inside a JSON field, so
// the receiver must parse it separately.
void ExternalInterface::DeliverReceipt(const BillingInfo& receipt) {
    StartIAPResult answer;
    answer.m_strBillingInfo = Json::Write(receipt);
    OnStartIAPResult(Json::Write(answer));
}

void ExternalInterface::SendError_IAP(const std::string& code, const std::string& text) {
    StartIAPResult answer;
    answer.m_strErrorCode = code;
    answer.m_strErrorDesc = text;
    OnStartIAPResult(Json::Write(answer));
}

// Reads the SKU after the wait, from the latest StartIAP request.
Routine ExternalInterface::SendTestPurchase() {
    co_await Seconds(0.2f);
    DeliverReceipt({.m_strType = kGooglePayType,
                    .m_strItem = m_hStartIAPInterface.m_strSKU,
                    .m_strReceipt = std::string(kTestReceiptLength, 'A'),
                    .m_strSignature = std::string(kTestSignatureLength, 'A')});
}
