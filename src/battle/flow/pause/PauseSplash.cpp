/*
 * Pauses the battle behind a cover and resumes it shortly after a tap or the back key.
 * `ShowSplash` keeps the running time scale for `OnReleasePause`, which restores it unless the
 * pause window is still open.
 */
#include "battle/flow/pause/PauseSplash.h"

#include "battle/flow/window/PlayDungeon.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(PauseSplash);

namespace {

// Counted in real seconds, since game time stands still while the splash is up.
constexpr float kDelay = 0.25f;

void SetBattlePaused(bool paused) {
    auto& battle = MainScene::Instance().SCENE_PLAYDUNGEON;
    if (battle.IsBuilt()) battle->SetPauseFlag(paused);
}

}  // namespace

void PauseSplash::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Window);
}

void PauseSplash::ShowSplash() {
    SetActive(true);
    RestartRoutine(&PauseSplash::ShowDelayed);
    SetBattlePaused(true);
    // Read before the caller stops time. A scale of 0 is skipped: if time already stood still,
    // saving 0 would leave the game frozen after the release.
    if (Time::Scale() > 0) m_fOldTimeScale = Time::Scale();
}

Routine PauseSplash::ShowDelayed() {
    co_await RealSeconds(kDelay);
    m_Window->SetActive(true);
}

void PauseSplash::Update() {
    if (Input::WasKeyReleased(Key::Back) || Input::WasPointerPressed()) StartRoutine(&PauseSplash::HideDelayed);
}

Routine PauseSplash::HideDelayed() {
    co_await RealSeconds(kDelay);
    OnReleasePause();
}

void PauseSplash::OnReleasePause() {
    // Hidden here so that the next `ShowSplash` again starts without it and brings it in after the
    // delay.
    m_Window->SetActive(false);
    SetActive(false);
    // The pause window lets the battle go on when it is answered.
    if (MainScene::Instance().m_PauseConfirmWindow.IsVisible()) return Time::SetScale(0);
    SetBattlePaused(false);
    Time::SetScale(m_fOldTimeScale);
}
