/*
 * Handles the settings and the account behind the scene: frame rate, language table, sound
 * options, server configuration and logout. Settings are read from and written to SessionData,
 * whose local settings must be loaded before ShowLandingWindow or Logout uses them.
 */
#include "data/SessionData.h"
#include "data/Settings.h"
#include "data/tables/rows/LanguageCode.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/Application.h"
#include "protocol/Send.h"
#include "protocol/requests/AccountRequests.h"
#include "shell/AudioPlayer.h"
#include "shell/MainScene.h"
#include "startup/ads/MobileADManager.h"
#include "startup/bridge/ExternalInterface.h"
#include "startup/landing/LandingWindow.h"
#include "startup/landing/MaintenanceWindow.h"
#include "startup/landing/RestartGame.h"

int MainScene::SetDefaultTargetFrameRate() {
    SessionData& session = SessionData::Instance();
    session.LoadLocalSetting();
    // A reference into the settings, taken after loading, so the correction below is what gets
    // saved. A stored "30" becomes "60", is written back, and 60 is returned.
    Text& stored = session.LOCAL_SETTING->TARGET_FRAME;
    if (stored != "20" && stored != "40" && stored != "60") {
        stored = "60";
        session.SaveLocalSetting();
    }

    const int rate = Util::ToInt(stored, -1);
    SessionData::SetTARGET_FRAME_RATE(rate);
    return rate;
}

void MainScene::LoadLanguageCode(bool refresh) {
    // The table is read once and kept; `refresh` forces a new reading. Rows already handed out are
    // shared and outlive the clearing.
    if (!refresh && !m_LanguageCodeTable.empty()) return;
    m_LanguageCodeTable.clear();
    Json::ReadInto(SessionData::Instance().GetTextAssetContainer().m_LanguageTypeCode, m_LanguageCodeTable);
}

Shared<LanguageCode> MainScene::GetLanguageCode(LanguageType language) {
    LoadLanguageCode(false);
    for (const Shared<LanguageCode>& row : m_LanguageCodeTable) {
        if (row->lg_code == NameOf(language)) return row;
    }
    return nullptr;
}

void MainScene::ShowLandingWindow() {
    Util::StartupLog("ShowLandingWindow");
    const Shared<LocalSettings_Option> options = SessionData::Instance().GetLocalSettingOption();
    // Only "OFF" mutes; any other stored value leaves the sound on.
    m_AudioPlayer->SetMusicVolume_Mute(options->m_Music == "OFF");
    m_AudioPlayer->SetSoundEffect_Mute(options->m_EffectSound == "OFF");
    SCENE_LANDING->ShowLandingWindow(true);
}

void MainScene::ShowLoginView() {
    SCENE_LOGIN.Root().SetActive(true);
}

void MainScene::RefreshConfigInfo() {
    Send(&Server::Config, CConfigInfo(),
         [this](const Shared<CConfigInfoResult_Data>& config) {
             // The new configuration is in place before the maintenance window opens.
             SessionData::Instance().CONFIG_DATA = config;
             ResetLayout();
             m_MaintenanceWindow->ShowMaintenance(false);
         })
        // The refusal is only logged: the common handling could lead straight back here.
        .OnFailure([](const auto&) {})
        .While(this);
}

void MainScene::Logout() {
    SessionData& session = SessionData::Instance();
    LocalSettings_LoginInfo& login = *session.LOCAL_SETTING->LOGIN_INFO;
    login.m_strID = "";
    login.m_strLastAppleID = "";
    login.m_strLastAppleToken = "";
    login.m_LoginType = "LOGOUT";
    // Saved before the host is asked to log out, so the stored login is gone even if the game ends
    // before an answer comes.
    session.SaveLocalSetting();

    MobileADManager::Instance().HideAdmobBanner();
    ExternalInterface::Instance().SimpleCommand({"LOGOUT"}, [](const SimpleCommandResult& answer) {
        Log::Info("LogoutResult:{}", answer.RESULT);
        // Goes ahead whatever the result was; the answer is only logged. On iOS the game quits,
        // elsewhere it restarts.
        Settings::Instance().IsIOS() ? Application::Quit() : RestartGame();
    });
}
