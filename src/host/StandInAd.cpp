/*
 * Plays a timed clip in a window and reports whether it ran to its end. `Update` drives the clock,
 * and both the full run and an early close go through `End`.
 */
#include "host/StandInAd.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(StandInAd);

namespace {

constexpr float kSeconds = 3;

}  // namespace

void StandInAd::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_Progress, m_Countdown);
}

void StandInAd::Play(std::function<void(bool)> onEnd) {
    StandInAd& ad = *Layouts::Instantiate<StandInAd>("StandInAd", Scene::Instance().Root());
    ad.m_OnEnd = std::move(onEnd);
    ad.ShowWindow();
}

// The game stands still behind an ad, so this one goes by real time.
void StandInAd::Update() {
    m_fElapsed += Time::RealDelta();
    // Tested before Back, so a key released in the last frame still counts as finished.
    if (m_fElapsed >= kSeconds) return End(true);
    if (Input::WasKeyReleased(Key::Back)) return OnCloseWindow();
    m_Progress->SetFillAmount(m_fElapsed / kSeconds);
    // Rounds up: with 2.5 seconds left it shows 3, and it never shows 0.
    m_Countdown->SetText(ToText(std::ceil(kSeconds - m_fElapsed)));
}

void StandInAd::End(bool finished) {
    HideWindow();
    GetNode().Destroy();
    Scene::Instance().Post([onEnd = m_OnEnd, finished] { onEnd(finished); });
}
