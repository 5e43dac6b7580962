/*
 * Takes the player from launch to the lobby or intro in a chain of callbacks: settings from the
 * server, text tables, language, terms, then the bridge's Init answer and the login. The two loads
 * go on only when they succeed and offer a retry otherwise. OnHostReady closes the first half by
 * showing the login buttons, trying an automatic login or stopping for maintenance. GetPlayerInfo
 * and EnterGame form the last stretch, and a failed reply there brings the login buttons back.
 */
#include "startup/landing/LandingWindow.h"

#include "data/Settings.h"
#include "data/rules/MaintenanceRules.h"
#include "data/tables/rows/LanguageCode.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "protocol/requests/AccountRequests.h"
#include "shell/DeveloperMode.h"
#include "shell/GetString.h"
#include "shell/lobby/MainLobby.h"
#include "startup/account/InputPlayerNameWindow.h"
#include "startup/account/StoredLogin.h"
#include "startup/ads/MobileADManager.h"
#include "startup/bridge/ExternalInterface.h"
#include "startup/landing/LanguageWindow.h"
#include "startup/landing/MaintenanceWindow.h"
#include "startup/landing/RestartGame.h"
#include "startup/landing/TermsWindow.h"
#include "startup/story/IntroWindow.h"
#include "startup/support/CrashReport.h"

REGISTER_COMPONENT(LandingWindow);

namespace {

constexpr int kTapsBeforeOptions = 20;
constexpr const char* kGoogleLogoutEvent = "GOOGLE_LOGOUT_HANDLER";

// The box's answer is ignored: whatever it reports, the retry runs.
void OfferRetry(const std::string& message, Action retry) {
    MainScene::Instance().ShowMessageBox(message, eMessageBoxType::OK, "",
                                         [retry = std::move(retry)](auto) { retry(); });
}

/// What the player is told of a settings file that could not be read, and of what was saved from it.
std::string DamagedSettingsMessage(SettingsDamage damage) {
    switch (damage) {
        case SettingsDamage::Restored: return GetString("MSG_SETTINGS_RESTORED");
        case SettingsDamage::GuestKept: return GetString("MSG_SETTINGS_GUEST_KEPT", GetString("LABEL_LOGIN_GUEST"));
        case SettingsDamage::Lost: return GetString("MSG_SETTINGS_LOST");
        case SettingsDamage::None: break;
    }
    return "";
}

}  // namespace

void LandingWindow::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_LoginButton_Google, m_LoginButton_Facebook, m_LoginButton_Guest, m_GuestArea, m_AdminArea,
                m_MessageLabel);
    BIND_ACTIONS(layout, OnLoginGoogle, OnLoginFacebook, OnLoginGameCenter, OnLoginApple, OnLoginGuest, OnLoginDirect,
                 OnMnager);
}

void LandingWindow::ShowLandingWindow(bool bInit) {
    SetActive(true);
    // Without bInit the window is only shown again; the start-up chain does not rerun.
    if (!bInit) return;

    ShowAllButton(false);
    LoadConfig([this] {
        Util::StartupLog("LoadConfig");
        LoadTextAsset([this] {
            Util::StartupLog("LoadTextAsset");
            StartUpWithLanguageSelelect();
        });
    });
}

// Shows the buttons and hides the message label, or the reverse. m_GuestArea is not touched, so
// the server's choice from LoadConfig stands.
void LandingWindow::ShowAllButton(bool bShow) {
    m_LoginButton_Google->SetActive(bShow);
    m_LoginButton_Facebook->SetActive(bShow);
    m_LoginButton_Guest->SetActive(bShow);
    m_AdminArea->SetActive(bShow && IsDeveloperMode());
    m_MessageLabel->SetActive(!bShow);
}

void LandingWindow::LoadConfig(Action next) {
    SessionData::Instance().GetConfigInfo(
        WhileAlive([this, next = std::move(next)](const Shared<CConfigInfoResult>& reply) {
            // The marker names the last point reached, so a crash after "LC3" but before "LC4"
            // points to the guest area line.
            CrashReport::m_strLastLog = "LC1";
            const Shared<CConfigInfoResult_Data> config = reply->DATA->RESULT_DATA;
            if (!reply->IsSuccess() || !config) {
                CrashReport::m_strLastLog = "LC2";
                // Copies next instead of moving it, so the retry can fail and be offered again.
                return OfferRetry("#ERROR_DISCONNECTED", [this, next] { LoadConfig(next); });
            }

            CrashReport::m_strLastLog = "LC3";
            m_GuestArea->SetActive(Util::ToInt(config->SHOW_GUEST_BTN, 0) > 0);
            CrashReport::m_strLastLog = "LC4";
            m_AdminArea->SetActive(IsDeveloperMode());
            CrashReport::m_strLastLog = "LC5";
            // UpdateItemList and PackageNameOf later walk this list.
            SessionData::Instance().SetPaymentItemList(config->PAYMENT_ITEM_LIST);
            CrashReport::m_strLastLog = "LC6";
            next();
        }));
}

void LandingWindow::LoadTextAsset(Action next) {
    SessionData& session = SessionData::Instance();
    session.LoadTextAsset(session.CONFIG_DATA->GetTextAssetVersion(),
                          WhileAlive([this, next = std::move(next)](TableLoadResult result, const Text& error) {
                              // Runs after a failed load too, ahead of the GetString that words
                              // the error.
                              MainScene::Instance().LoadLanguageCode(true);
                              if (result == TableLoadResult::Success) return next();
                              OfferRetry(fmt::format("{}\n\n[ERR_TXLF01]\n{}", GetString("ERROR_DISCONNECTED"), error),
                                         [this, next] { LoadTextAsset(next); });
                          }));
}

// May run more than once: when the settings were damaged, it tells the player and starts over from
// the message box, getting past that point once TakeSettingsDamage reports None.
void LandingWindow::StartUpWithLanguageSelelect() {
    SessionData& session = SessionData::Instance();
    session.LoadLocalSetting();
    MainScene& scene = MainScene::Instance();
    if (const SettingsDamage damage = session.TakeSettingsDamage(); damage != SettingsDamage::None) {
        // A guest found again signs in with the guest button, as guests do, and not by the device's own provider.
        if (damage == SettingsDamage::GuestKept) {
            StoredLogin::Get().m_LoginType = ToText(eLoginType::Guest);
            // Saved because the next pass loads the settings again. OnHostReady then finds a guest
            // and shows the buttons instead of trying an automatic login.
            session.SaveLocalSetting();
        }
        scene.ShowMessageBox(DamagedSettingsMessage(damage), eMessageBoxType::OK, "",
                             WhileAlive([this](auto) { StartUpWithLanguageSelelect(); }));
        return;
    }

    const LanguageType device = session.GetLanguageType(true, LanguageType::None);
    const Shared<LanguageCode> row = scene.GetLanguageCode(device);
    const LocalLanguage& saved = *session.LOCAL_LANGUAGE;
    // The window is skipped when a language was saved, the choice was confirmed earlier or the
    // device's row has lg_human "Y". With Auto, no confirmation and no row, it opens with English
    // as the detected language.
    if (saved.LANGUAGE != LanguageType::Auto || saved.LANGUAGE_CONFIRM == "YES" || (row && row->lg_human == "Y")) {
        return StartUpWithTerms([this] { OnStartGame(); });
    }

    Util::StartupLog("ShowLanguageWindow");
    const LanguageType detected = row ? device : LanguageType::English;
    scene.m_LanguageWindow->ShowLanguageWindow(
        [this, detected](LanguageWindow& window) { OnLanguageChosen(window, detected); }, false);
}

// Marks the choice as confirmed even when nothing was selected, so the window does not open again
// at the next launch.
void LandingWindow::OnLanguageChosen(const LanguageWindow& window, LanguageType detected) {
    SessionData& session = SessionData::Instance();
    const LanguageType selection = window.m_SelectedLanguageType;
    session.LOCAL_LANGUAGE->LANGUAGE_CONFIRM = "YES";
    if (selection != LanguageType::None) session.LOCAL_LANGUAGE->LANGUAGE = selection;
    session.SaveLanguage();

    // The language is already saved, so the restarted game finds it. Keeping the detected one goes
    // straight on to the terms.
    if (window.HasSelection() && selection != detected) return RestartGame();
    StartUpWithTerms([this] { OnStartGame(); });
}

void LandingWindow::StartUpWithTerms(Action next) {
    Util::StartupLog("StartUpWithTerms");
    if (SessionData::Instance().LOCAL_SETTING->AGREE_TERMS_USE == "YES") return next();

    // Agreement is saved before next runs, so later launches pass straight through.
    MainScene::Instance().m_TermsWindow->ShowTermsWindow([next = std::move(next)](TermsWindow&) {
        SessionData& session = SessionData::Instance();
        session.LOCAL_SETTING->AGREE_TERMS_USE = "YES";
        session.SaveLocalSetting();
        next();
    });
}

void LandingWindow::OnStartGame() {
    Util::StartupLog("OnStartGame");
    InitExternalInterface();
}

void LandingWindow::InitExternalInterface() {
    Util::StartupLog("InitExternalInterface");
    ExternalInterface& bridge = ExternalInterface::Instance();
    // Set before Init goes out, so a price that arrives early has a handler.
    bridge.SetSkuDetailsDelegate([](const SkuDetailsResult& product) {
        Util::StartupLog("UpdateSKU RESULT");
        SessionData::Instance().UpdateSkuDetails(product.m_strSKU, product.m_strPrice);
    });

    SessionData& session = SessionData::Instance();
    InitInterface request;
    request.m_strCommand = "Init";
    request.m_strPush = session.GetLocalSettingOption()->m_Push;
    request.m_strDevMode = session.LOCAL_SETTING->KESTRANE_MODE;
    request.m_strLanguage = NameOf(session.GetLanguageType());
    // With a host the answer comes in a later frame, after ListenToHost; without one OnHostReady
    // runs inside Init, before it.
    bridge.Init(request, WhileAlive([this](const InitResult& host) { OnHostReady(host); }));
    ListenToHost();
}

void LandingWindow::ListenToHost() {
    ExternalInterface& bridge = ExternalInterface::Instance();
    AsyncNotifyInterface notices;
    notices.m_strCommand = "Init";
    bridge.AsyncNotify(notices, [](const AsyncNotifyResult& notice) {
        SessionData::Instance().SimpleCommandInfo(notice.m_strMode, notice.m_strResult);
    });

    // kPushChannels has no entry for None, so this channel is made by hand with a fixed name.
    InitNotifyChannel(ePushType::None, "Notice");
    for (const PushChannel& channel : kPushChannels) InitNotifyChannel(channel.m_Type, GetString(channel.m_strTitle));

    ExternalEventHandlerInterface subscription;
    subscription.m_strEvent = kGoogleLogoutEvent;
    bridge.ExternalEventHandler(subscription, [](const ExternalEventHandlerResult& event) {
        if (event.m_strEvent != kGoogleLogoutEvent) return;
        // OnHostReady looks for this state at the next launch and shows the login buttons.
        StoredLogin::SaveSignedOut();
        // Before the player is in, there is no lobby yet, and it draws the buttons afresh when it opens.
        if (MainScene::Exists() && MainScene::Instance().SCENE_LOBBY.IsBuilt()) {
            MainScene::Instance().SCENE_LOBBY->UpdatePlatformButtons();
        }
    });
}

void LandingWindow::InitNotifyChannel(const std::string& strType, const std::string& strText) {
    if (!Settings::Instance().IsAndroid()) return;
    ExternalInterface::Instance().SimpleCommand({"NOTIFY_CHANNEL", strType, strText});
}

void LandingWindow::InitNotifyChannel(ePushType hType, const std::string& strText) {
    InitNotifyChannel(ToText(hType), strText);
}

void LandingWindow::OnHostReady(const InitResult& host) {
    Util::StartupLog("InitExternal-Result");
    SessionData& session = SessionData::Instance();
    // These are stored first because later steps read them: StartIAP and Login choose by
    // STORE_INFO, the OneStore adapter by BUILD_TYPE, and GetPlayerInfo sends PUSH_TOKEN.
    session.STORE_INFO = host.m_strStore;
    session.BUILD_TYPE = host.m_strMode;
    session.CLIENT_VERSION = host.m_ClientVersion;
    session.PUSH_TOKEN = host.m_PushToken;
    // Maintenance ends start-up before a login is tried or offered.
    if (MaintenanceRules::IsUnderMaintenance(session.CONFIG_DATA->MAINTENANCE_MODE.Str())) {
        return MainScene::Instance().m_MaintenanceWindow->ShowMaintenance(false);
    }

    const Text lastType = StoredLogin::Get().m_LoginType;
    Util::StartupLog("LoginType: " + lastType.Str());
    // Guests are not signed in automatically here; they get the buttons, as does a player who
    // signed out. Another stored type goes on to the automatic login.
    if (lastType == StoredLogin::kSignedOut || StoredLogin::Is(eLoginType::Guest)) {
        Util::StartupLog("ShowAllButton");
        return ShowAllButton(true);
    }
    Util::StartupLog("TryAutoLogin");
    TryAutoLogin(true);
}

void LandingWindow::GetPlayerInfo() {
    Util::StartupLog("GetPlayerInfo");
    MainScene::Instance().ClearClickEffect();

    const SessionData& session = SessionData::Instance();
    CPlayerInfoInfo request;
    request.m_nMemberSID = session.MEMBER_DATA->mb_sid;
    request.m_nServerSID = "1";
    request.m_strExtra = session.PUSH_TOKEN;
    Send(&Server::PlayerInfo, request).While(this).Finally([this](const Shared<CPlayerInfoInfoResult>& reply) {
        // A missing or failed reply brings the login buttons back, so the player can try again.
        if (!reply || !reply->IsSuccess()) return ShowAllButton(true);
        // The reply may be marked a success yet lack a part that EnterGame reads; the NullError
        // then leads back to the buttons.
        try {
            EnterGame(*reply->DATA->RESULT_DATA);
        } catch (const NullError& error) {
            Log::Error("{}", error.what());
            ShowAllButton(true);
        }
    });
}

void LandingWindow::EnterGame(const CPlayerInfoInfoResultData& state) {
    SessionData& session = SessionData::Instance();
    // Must come first: the test below reads PLAYER_INFO, which this fills.
    session.SetPlayerInfo(state);
    MobileADManager::Instance().InitAllAD();

    // An empty name sends the player to the intro even when REGIST is not "Y", since the name is
    // asked for there.
    if (session.PLAYER_INFO->REGIST == "Y" || session.PLAYER_INFO->pl_name.IsEmpty()) {
        ShowIntro();
    } else {
        MainScene::Instance().SCENE_LOBBY->ShowLobby();
    }
    // Started last, so this window goes away only after the next screen has been opened.
    StartRoutine(&LandingWindow::HideDelayedProcess);
}

// The callbacks run after this window is hidden, so they hold the scene and not this. The order is
// intro, name question, then DestroyAndShowLoabby.
void LandingWindow::ShowIntro() {
    MainScene& scene = MainScene::Instance();
    scene.m_IntroWindow = Layouts::Instantiate<IntroWindow>("UI/IntroStory", *scene.STORY_VIEW);
    scene.m_IntroWindow->Init([&scene] {
        // The intro covers every ordinary window, and its last picture stays behind the question.
        scene.m_InputPlayerNameWindow.Root().SetParent(*scene.STORY_VIEW);
        scene.m_InputPlayerNameWindow->ShowInputPlayerNameWindow(
            [&scene] { scene.m_IntroWindow->StartRoutine(&IntroWindow::DestroyAndShowLoabby); });
    });
}

Routine LandingWindow::HideDelayedProcess() {
    co_await Seconds(0.02f);
    HideWindow();
}

void LandingWindow::OnMnager() {
    // The count goes up before the test, so from zero the 21st tap is the first to open the
    // options, and each later one does too.
    if (++m_nCnt > kTapsBeforeOptions) MainScene::Instance().ShowOptionWindow();
}
