#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "app/LocalServer.h"
#include "data/SessionData.h"
#include "data/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "startup/account/StoredLogin.h"
#include "tests/support/engine/TempFolder.h"

namespace {

constexpr int kMaxFrames = 600;

/// From nothing, the server's process and a new database included, to the sign-in buttons drawn. The budget is 0.8 s.
void StartToSignInButtons(benchmark::State& state) {
    const Settings ownSettings = Settings::Instance();
    Device::OverrideLanguage("en_US");
    for (auto _ : state) {
        const TempFolder folder;
        Files::UseDataFolder(folder.Path());
        const LocalServer server(folder.Path() + "/server.db");
        Settings::Instance().m_strServerPath = server.Url();

        Scene scene;
        Application application({.headless = true, .width = 480, .height = 854});
        SessionData& session = SessionData::Instance();
        session.LoadLocalSetting();
        session.LOCAL_SETTING->AGREE_TERMS_USE = "YES";
        Game::Start();

        // The buttons come up when the automatic sign-in has been refused, which is also noted on the device.
        for (int frame = 0; StoredLogin::Get().m_LoginType != StoredLogin::kSignedOut; ++frame) {
            if (frame == kMaxFrames) return state.SkipWithError("the buttons never came");
            if (HttpClient::Instance().InFlight()) HttpClient::Instance().Wait(16);
            application.Step(1.0f / 60);
            application.Draw();
        }
    }
    Settings::Instance() = ownSettings;
}

BENCHMARK(StartToSignInButtons)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
