/*
 * Looks up typed text in a table of test functions and runs the first one that matches. The table
 * holds only names; Matches fetches the text for each from the settings, and Obey adds the
 * developer-mode condition. InputCodeWindow also calls Matches directly for the codes it handles
 * itself.
 */
#include "startup/options/DeveloperCodes.h"

#include "data/Settings.h"
#include "screens/economy/village/VillageWindow.h"
#include "shell/DeveloperMode.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "startup/bridge/ExternalInterface.h"

namespace DeveloperCodes {
namespace {

constexpr int kTestPush = 444;
constexpr int64_t kTestPushDelay = 5;

// The mode is saved with the local settings, unlike BUILD_TYPE and the server path, which their
// codes set without a save call.
void TurnDeveloperModeOn() {
    SessionData& session = SessionData::Instance();
    session.LOCAL_SETTING->KESTRANE_MODE = "TURN_ON";
    session.SaveLocalSetting();
}

void SendTestNotifications() {
    ExternalInterface& bridge = ExternalInterface::Instance();
    bridge.SendLocalPush(kTestPush, kTestPushDelay, "TEST PUSH", "TEST PUSH", 1, kTestPush);
    for (const auto& [type, title] : kPushChannels) {
        bridge.SendLocalPush(static_cast<int>(type), kTestPushDelay, GetString(title), "", 1, type);
    }
    bridge.SendLocalPush(static_cast<int>(ePushType::CarrotFarm), kTestPushDelay, "TEST PUSH", "TEST PUSH", 1,
                         kTestPush);
}

void ShowVillageTest() {
    MainScene::Instance().m_VillageWindow->ShowVillageWindow(MainLobby::kReturn, eVillageCode::None, true);
}

void UseDevelopmentServer() {
    Settings::Instance().m_strServerPath = Settings::Instance().Named("dev_server_path");
}

struct Code {
    // The key without its prefix: "dev_server" is looked up as "code.dev_server".
    const char* m_strName;
    void (*m_Act)();
    /// It reaches beyond this device, so it is not for players.
    bool m_bNeedsDeveloperMode = false;
};

constexpr Code kCodes[] = {
    {"developer_mode", TurnDeveloperModeOn},
    {"debug_build", [] { SessionData::Instance().BUILD_TYPE = "debug"; }},
    {"test_notifications", SendTestNotifications},
    {"level_achievements", [] { ExternalInterface::Instance().UnlockAchievement(eAchievementType::Level, 20); }, true},
    {"league_achievement", [] { ExternalInterface::Instance().UnlockAchievement(eAchievementType::League, 1); }, true},
    {"village_test", ShowVillageTest},
    {"dev_server", UseDevelopmentServer, true},
};

}  // namespace

bool Matches(const std::string& typed, const std::string& name) {
    // Empty input is ruled out first, because it would equal a code whose setting is empty.
    return !typed.empty() && typed == Settings::Instance().Named("code." + name);
}

bool Obey(const std::string& typed) {
    for (const Code& code : kCodes) {
        // A match that lacks the developer mode it needs is skipped like a mismatch, so Obey
        // returns false and the caller cannot tell the two apart.
        if (!Matches(typed, code.m_strName) || (code.m_bNeedsDeveloperMode && !IsDeveloperMode())) continue;
        code.m_Act();
        return true;
    }
    return false;
}

}  // namespace DeveloperCodes
