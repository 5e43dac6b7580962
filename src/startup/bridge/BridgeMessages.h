#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonMembers.h"

/// The envelope of every message between the game and the native host.
struct InterfaceProtocol {
    /// `m_strFunction` names the operation on the receiving side.
    JSON_TEXTS("", RESULT, m_strFunction, m_strErrorCode, m_strErrorDesc);

    explicit InterfaceProtocol(const char* function = "") { m_strFunction = function; }
    bool IsSuccess() const { return RESULT == "SUCCESS"; }
};

/// A message whose record names its own operation in `kFunction`.
template <class Record>
struct BridgeMessage : InterfaceProtocol {
private:
    // Only the message itself derives from its own base.
    friend Record;
    BridgeMessage() : InterfaceProtocol(Record::kFunction) {}
};

// ---- Requests

struct InitInterface : BridgeMessage<InitInterface> {
    static constexpr const char* kFunction = "OnExternal_Init";
    JSON_BASE(InterfaceProtocol);
    JSON_TEXTS("", m_strCommand);
    JSON_TEXTS("Y", m_strPush);
    JSON_TEXTS("", m_strDevMode);
    JSON_TEXTS("None", m_strLanguage);
};

struct AsyncNotifyInterface : BridgeMessage<AsyncNotifyInterface> {
    static constexpr const char* kFunction = "OnExternal_AsyncNotify";
    JSON_BASE(InterfaceProtocol);
    JSON_TEXTS("", m_strCommand);
};

struct UpdateItemListInterface : BridgeMessage<UpdateItemListInterface> {
    static constexpr const char* kFunction = "OnExternal_UpdateItemList";
    JSON_BASE(InterfaceProtocol);
    JSON_TEXTS("", m_strCommand);
    JSON_FIELDS(std::vector<std::string>, m_ItemList);
};

struct LoginInterface : BridgeMessage<LoginInterface> {
    static constexpr const char* kFunction = "OnExternal_Login";
    JSON_BASE(InterfaceProtocol);
    JSON_TEXTS("", m_strCommand, m_strLoginType, m_strUsePlayService, m_strAutoLogin);
};

struct SendTrackingInterface : BridgeMessage<SendTrackingInterface> {
    static constexpr const char* kFunction = "OnExternal_SendTracking";
    JSON_BASE(InterfaceProtocol);
    JSON_TEXTS("", m_strCommand, m_strEvent);
    /// The name, the value and "Y" or "N" of each parameter.
    JSON_FIELDS(std::vector<std::string>, m_Type, m_Data, m_IsNumber);
};

struct SimpleCommandInterface : BridgeMessage<SimpleCommandInterface> {
    static constexpr const char* kFunction = "OnExternal_SimpleCommand";
    JSON_BASE(InterfaceProtocol);
    JSON_FIELDS(Text, m_strCommand, m_strValue1, m_strValue2);

    SimpleCommandInterface(Text command = "", Text value1 = "", Text value2 = "")
        : m_strCommand(std::move(command)), m_strValue1(std::move(value1)), m_strValue2(std::move(value2)) {}
};

struct ExternalEventHandlerInterface : BridgeMessage<ExternalEventHandlerInterface> {
    static constexpr const char* kFunction = "OnExternal_ExternalEventHandler";
    JSON_BASE(InterfaceProtocol);
    JSON_TEXTS("", m_strEvent);
};

struct LocalPushInterface : BridgeMessage<LocalPushInterface> {
    static constexpr const char* kFunction = "OnExternal_LocalPush";
    JSON_BASE(InterfaceProtocol);
    /// `m_strSet` is "1" to schedule the notification `m_strID` in `m_strDelay` seconds, and "0" to cancel it.
    JSON_TEXTS("", m_strCommand, m_strSet, m_strDelay, m_strID, m_strTitle, m_strDesc, m_strType);
};

struct StartIAPInterface : BridgeMessage<StartIAPInterface> {
    static constexpr const char* kFunction = "OnExternal_StartIAP";
    JSON_BASE(InterfaceProtocol);
    /// The alias and the name are the product's at OneStore.
    JSON_TEXTS("", m_strSKU, m_strSKU_Alias, m_strSKU_Name, m_strServer);
};

// ---- Answers

struct InitResult : BridgeMessage<InitResult> {
    static constexpr const char* kFunction = "OnInitResult";
    JSON_BASE(InterfaceProtocol);
    /// `m_strMode` is the build type.
    JSON_TEXTS("", m_strStore, m_PushToken, m_ClientVersion, m_strMode, m_strInviteCode);
};

struct AsyncNotifyResult : BridgeMessage<AsyncNotifyResult> {
    static constexpr const char* kFunction = "OnAsyncNotifyResult";
    JSON_BASE(InterfaceProtocol);
    JSON_TEXTS("", m_strMode, m_strResult);
};

struct UpdateItemListResult : BridgeMessage<UpdateItemListResult> {
    static constexpr const char* kFunction = "OnUpdateItemListResult";
    JSON_BASE(InterfaceProtocol);
    JSON_TEXTS("", m_strResult);
};

struct SkuDetailsResult : BridgeMessage<SkuDetailsResult> {
    static constexpr const char* kFunction = "OnSkuDetailsResult";
    JSON_BASE(InterfaceProtocol);
    JSON_TEXTS("", m_strSKU, m_strTitle, m_strPrice);
};

struct LoginResult : BridgeMessage<LoginResult> {
    static constexpr const char* kFunction = "OnLoginResult";
    /// Error codes: the player backed out; another sign-in is still open.
    static constexpr const char* kCancelled = "12501";
    static constexpr const char* kInProgress = "12502";

    JSON_BASE(InterfaceProtocol);
    JSON_TEXTS("", m_strLoginType, m_strID, m_strTokenID, m_strNickName, m_strProfile);
    JSON_TEXTS("", m_strSalt, m_strPublicKey, m_strTimestamp);
};

struct SendTrackingResult : BridgeMessage<SendTrackingResult> {
    static constexpr const char* kFunction = "OnSendTrackingResult";
    JSON_BASE(InterfaceProtocol);
    JSON_TEXTS("", m_strStore);
};

struct SimpleCommandResult : BridgeMessage<SimpleCommandResult> {
    static constexpr const char* kFunction = "OnSimpleCommandResult";
    JSON_BASE(InterfaceProtocol);
    JSON_TEXTS("", m_Result);
};

struct ExternalEventHandlerResult : BridgeMessage<ExternalEventHandlerResult> {
    static constexpr const char* kFunction = "OnExternalEventHandlerResult";
    JSON_BASE(InterfaceProtocol);
    JSON_TEXTS("", m_Result, m_strEvent, m_strValue);
};

struct LocalPushResult : BridgeMessage<LocalPushResult> {
    static constexpr const char* kFunction = "OnLocalPushResult";
    JSON_BASE(InterfaceProtocol);
};

struct StartIAPResult : BridgeMessage<StartIAPResult> {
    static constexpr const char* kFunction = "OnStartIAPResult";
    /// The error codes with which the stores report that the player backed out.
    static constexpr const char* kCancelled = "-1005";
    static constexpr const char* kCancelledAtOneStore = "9100";

    JSON_BASE(InterfaceProtocol);
    /// `m_strBillingInfo` is a `BillingInfo` as JSON text.
    JSON_TEXTS("", m_strBillingInfo, m_strSKU);
};

/// A store's proof of one purchase.
struct BillingInfo {
    /// `m_strType` is the store: "1" Google, "2" Apple, "3" OneStore.
    JSON_TEXTS("", m_strType, m_strItem, m_strPayload, m_strReceipt, m_strSignature, m_strAppID);
};
