#include "startup/landing/SplashManager.h"

#include "data/SessionData.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(SplashManager);

namespace {

/// Layouts take their texts and their font as they are built, so the language must be known before the first.
void UseSavedLanguage() {
    SessionData& session = SessionData::Instance();
    session.LoadLocalSetting();
    Label::SetDefaultFont(SessionData::GetFontByLanguage(NameOf(session.GetLanguageType())));
}

// The splash is built among the kept objects, so that it stays up while the game scene replaces this one.
const bool kRegistered = Scene::Register(SplashManager::kSceneName, [](Node&) {
    UseSavedLanguage();
    Layouts::Instantiate(SplashManager::kSceneName, Scene::Instance().Kept());
});

}  // namespace

void SplashManager::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Progress, m_ProgressLabel, m_strScene);
}

void SplashManager::Awake() {
    Log::Info("Splash");
    // A second restart may overtake the first, whose load will then never finish.
    if (_instance) {
        _instance->SetActive(false);
        _instance->GetNode().Destroy();
    }
    _instance = this;
    Time::SetScale(1);
}

void SplashManager::OnStartLoading() {
    Log::Info("Loading {}", m_strScene);
    StartRoutine(&SplashManager::LoadSceneAsyncProgress, m_strScene);
}

Routine SplashManager::LoadSceneAsyncProgress(std::string strSceneNa) {
    const Shared<SceneLoad> load = Scene::Instance().Load(strSceneNa);
    load->allowActivation = false;
    while (load->progress < SceneLoad::kBuilt) {
        OnLoadLevelProgressUpdate(load->progress);
        co_await NextFrame();
    }
    OnLoadLevelProgressUpdate(1);
    load->allowActivation = true;
    OnLoadComplete();
}

void SplashManager::OnLoadLevelProgressUpdate(float fProgress) {
    m_Progress->SetFillAmount(fProgress);
    m_ProgressLabel->SetText(ToText(ToInt32(fProgress * 100)) + "%");
}

void SplashManager::OnLoadComplete() {
    MainScene::Instance().SetInitEvent(WhileAlive([this] { GetNode().Destroy(); }));
}
