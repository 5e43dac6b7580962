#include "host/DesktopHost.h"

#include <algorithm>

#include "data/Settings.h"
#include "engine/platform/Application.h"
#include "host/HostAnswer.h"
#include "host/HostOneStore.h"
#include "host/HostSheet.h"
#include "shell/GetString.h"
#include "startup/bridge/ReadMessage.h"

namespace {

constexpr const char* kClientVersion = "1.0";
constexpr const char* kPushToken = "desktop";

void LogNotification(const LocalPushInterface& request) {
    if (request.m_strSet == "0") return Log::Info("Notification {} is cancelled", request.m_strID);
    Log::Info("Notification {} is due in {} s: {} {}", request.m_strID, request.m_strDelay, request.m_strTitle,
              request.m_strDesc);
}

void LogTracking(const SendTrackingInterface& event) {
    std::string line = "Tracking event " + event.m_strEvent.Str();
    const size_t count = std::min(event.m_Type.size(), event.m_Data.size());
    for (size_t i = 0; i < count; ++i) line += fmt::format(" {}={}", event.m_Type[i], event.m_Data[i]);
    Log::Info("{}", line);
}

void ShowNotice(const std::string& icon, const std::string& title, const std::string& note) {
    HostSheet::Ask({.m_strIcon = icon, .m_strTitle = title, .m_strNote = note, .m_strAccept = GetString("BUTTON_OK")},
                   [](bool) {});
}

}  // namespace

DesktopHost& DesktopHost::Instance() {
    return Scene::Service<DesktopHost>();
}

void DesktopHost::Connect() {
    ExternalInterface::Instance().m_CurrentActivity = this;
    m_Accounts.Install();
    m_Ads.Install();
}

// Subscriptions get no answer, since the game takes every answer to one for an event.
void DesktopHost::OnExternalInterface(const std::string& json) {
    const Shared<InterfaceProtocol> message = ReadMessage<InterfaceProtocol>(json);
    if (!message) return;
    const Text& function = message->m_strFunction;
    if (function == InitInterface::kFunction) {
        OnInit();
    } else if (function == UpdateItemListInterface::kFunction) {
        if (const auto request = ReadMessage<UpdateItemListInterface>(json)) OnItemList(*request);
    } else if (function == LoginInterface::kFunction) {
        if (const auto request = ReadMessage<LoginInterface>(json)) m_Accounts.SignIn(*request);
    } else if (function == SimpleCommandInterface::kFunction) {
        if (const auto request = ReadMessage<SimpleCommandInterface>(json)) OnCommand(*request);
    } else if (function == StartIAPInterface::kFunction) {
        if (const auto request = ReadMessage<StartIAPInterface>(json)) m_Store.Buy(request->m_strSKU);
    } else if (function == LocalPushInterface::kFunction) {
        if (const auto request = ReadMessage<LocalPushInterface>(json)) LogNotification(*request);
    } else if (function == SendTrackingInterface::kFunction) {
        if (const auto request = ReadMessage<SendTrackingInterface>(json)) LogTracking(*request);
    }
}

std::shared_ptr<OneStoreAdapter> DesktopHost::CreateOneStoreAdapter(bool) {
    return std::make_shared<HostOneStore>();
}

void DesktopHost::OnInit() {
    InitResult answer;
    answer.m_strStore = Settings::Instance().m_strStore;
    answer.m_PushToken = kPushToken;
    answer.m_ClientVersion = kClientVersion;
    answer.m_strMode = "release";
    PostAnswer(answer);

    m_bInitialised = true;
    HostStore::ReportPrices(std::exchange(m_hUnpricedProducts, {}));
}

void DesktopHost::OnItemList(const UpdateItemListInterface& request) {
    PostAnswer(UpdateItemListResult());
    if (m_bInitialised) return HostStore::ReportPrices(request.m_ItemList);
    m_hUnpricedProducts = request.m_ItemList;
}

// All commands share one handler, so only the one whose answer the game waits for gets any.
void DesktopHost::OnCommand(const SimpleCommandInterface& request) {
    const Text& command = request.m_strCommand;
    if (command == "LOGOUT") {
        m_Accounts.SignOut();
        PostAnswer(SimpleCommandResult());
    } else if (command == "EXIT_APP") {
        Application::Quit();
    } else if (command == "START_CONSUME") {
        m_Store.Consume(request.m_strValue1);
    } else if (command == "CHECK_PURCHASE") {
        m_Store.Restore();
    } else if (command == "FRIEND") {
        ShowNotice("Icon_Mail", GetString("HOST_SHARE_TITLE"),
                   request.m_strValue1.Str() + "\n" + request.m_strValue2.Str());
    } else if (command == "ACHIEVE_VIEW") {
        ShowNotice("Icon_Trophy", GetString("HOST_ACHIEVEMENTS_TITLE"), GetString("HOST_ACHIEVEMENTS_NOTE"));
    } else {
        // Notification channels, the push option and achievements: a phone keeps them, the desktop notes them.
        Log::Info("Host command {} {} {}", command, request.m_strValue1, request.m_strValue2);
    }
}
