/*
 * Covers the screen during a wait, with either a loading panel or an enchant hammer. Both start
 * with Block, which cancels a loading panel that is still pending, and Hide ends either. The
 * hammer runs on animation events: a strike counts and starts the effect, and the end of that
 * effect checks whether enough strikes have landed to call back.
 */
#include "shell/LoadingSplash.h"

#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"
#include "shell/AudioPlayer.h"

REGISTER_COMPONENT(LoadingSplash);

namespace {

constexpr int kStrikesBeforeResult = 3;
constexpr float kBackdropAlpha = 0.5f;
constexpr float kBackdropFadeStep = 0.02f;

}  // namespace

void LoadingSplash::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_Blocker, m_Background, m_EnchantWindow, m_LoadingWindow, m_Hammer, m_HammerEffect);
}

void LoadingSplash::ShowLoading(float delay) {
    Block();
    m_EnchantWindow->SetActive(false);
    StartRoutine(&LoadingSplash::ShowAfter, delay);
}

void LoadingSplash::ShowEnchantHammer(Action onStruck) {
    Block();
    m_LoadingWindow->SetActive(false);
    m_EnchantWindow->SetActive(true);
    m_HammerEffect->SetActive(false);

    // The count, callback and handlers are all in place before the animation starts to send
    // events.
    m_nStrikes = 0;
    m_OnStruck = std::move(onStruck);
    m_Hammer->SetOnEvent([this](const auto&...) { OnStrike(); });
    m_HammerEffect->SetOnComplete([this](const auto&...) { OnStrikeFaded(); });
    m_Hammer->PlayFrom("Action", 0);
}

void LoadingSplash::Hide() {
    m_bShowState = false;
    // Otherwise a delayed ShowAfter could bring the panel up after the splash was hidden.
    StopRoutine(&LoadingSplash::ShowAfter);
    m_Blocker->SetActive(false);
    m_Background->SetActive(false);
    m_EnchantWindow->SetActive(false);
    m_LoadingWindow->SetActive(false);
}

bool LoadingSplash::IsShowingPanel() const {
    // The hammer counts as a panel from the third strike on, even before that strike's effect has
    // faded; with two strikes the result is false.
    const bool struckOn = m_EnchantWindow->IsActiveSelf() && m_nStrikes >= kStrikesBeforeResult;
    return m_bShowState && (m_LoadingWindow->IsActiveSelf() || struckOn);
}

void LoadingSplash::Block() {
    m_bShowState = true;
    StopRoutine(&LoadingSplash::ShowAfter);
    m_Blocker->SetActive(true);
    // Starts transparent while the blocker is already active. Only ShowAfter raises it, so the
    // hammer plays over a clear backdrop.
    m_Background->SetAlpha(0);
    m_Background->SetActive(true);
}

void LoadingSplash::OnStrike() {
    AudioPlayer::Instance().Enchant();
    ++m_nStrikes;
    m_HammerEffect->SetActive(true);
    m_HammerEffect->PlayOnce("Action");
}

void LoadingSplash::OnStrikeFaded() {
    m_HammerEffect->Stop();
    m_HammerEffect->SetActive(false);
    // Checked after the fade, so the last strike's effect is seen to its end before the callback.
    if (m_nStrikes >= kStrikesBeforeResult) Invoke(m_OnStruck);
}

Routine LoadingSplash::ShowAfter(float delay) {
    // A negligible delay shows the panel at once, over a backdrop at full alpha instead of the
    // half reached below.
    if (delay < 0.01f) {
        m_LoadingWindow->SetActive(true);
        m_Background->SetAlpha(1);
        co_return;
    }

    co_await Seconds(delay);
    m_LoadingWindow->SetActive(true);
    co_await Seconds(0.3f);
    // At 0.02 for each fixed step, the backdrop takes about 25 steps to reach 0.5.
    for (float alpha = 0; alpha <= kBackdropAlpha; alpha += kBackdropFadeStep) {
        m_Background->SetAlpha(alpha);
        co_await FixedStep();
    }
}
