#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// The first scene: it covers the screen while the game scene is built, and goes once that one has started.
class SplashManager : public Component {
public:
    static constexpr const char* kSceneName = "SplashScene";

    void Bind(Binder& layout) override;

private:
    void Awake() override;
    void Start() override { OnStartLoading(); }

    void OnStartLoading();
    Routine LoadSceneAsyncProgress(std::string strSceneNa);
    void OnLoadLevelProgressUpdate(float fProgress);
    void OnLoadComplete();

    static inline Ref<SplashManager> _instance;

    Ref<Sprite> m_Progress;
    Ref<Label> m_ProgressLabel;
    std::string m_strScene = "MainScene";
};
