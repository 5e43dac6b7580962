#include "app/Game.h"

#include "data/SessionData.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/ui/Button.h"
#include "host/DesktopHost.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "startup/bridge/BridgeLinks.h"
#include "startup/support/CrashReport.h"

namespace Game {

void InstallHooks() {
    Layouts::SetStringLookup([](const std::string& id) -> std::optional<std::string> {
        SessionData& session = SessionData::Instance();
        if (!session.HasString(id)) return std::nullopt;
        return session.GetString(id);
    });
    Button::SetClickSound([] {
        if (MainScene::Exists()) AudioPlayer::Instance().CLICK();
    });
    // A phone always has a browser. Where a desktop has none, the player at least learns where the page is; the key
    // to the player's session on the game's own pages is no use to someone typing the address elsewhere. A mail
    // address is one to write to, not a page to read.
    Device::OnUnopened([](const std::string& url) {
        if (!MainScene::Exists()) return;
        constexpr std::string_view kMail = "mailto:";
        const std::string message = url.starts_with(kMail)
                                        ? GetString("HOST_MAIL_UNOPENED", url.substr(kMail.size()))
                                        : GetString("HOST_PAGE_UNOPENED", url.substr(0, url.find("&session=")));
        MainScene::Instance().ShowMessageBox(message);
    });
}

void Start(const std::string& scene) {
    InstallHooks();
    if (scene == kMainScene) {
        CrashReport::Instance();
        Scene::Service<BridgeLinks>().Install();
        DesktopHost::Instance().Connect();
        MainScene::LoadFirstScene();
    } else {
        Scene::Instance().Load(scene);
    }
}

}  // namespace Game
