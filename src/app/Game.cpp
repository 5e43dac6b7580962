#include "app/Game.h"

#include "data/SessionData.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "host/DesktopHost.h"
#include "shell/AudioPlayer.h"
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
