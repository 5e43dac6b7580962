/*
 * Slides a bar towards a percentage and flashes it on request. SetPercent only stores the target;
 * Update moves the fill a little each frame and copies it to the underlay, while Flash changes
 * nothing but the alpha.
 */
#include "shell/widgets/MiniProgressBar.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(MiniProgressBar);

namespace {

constexpr std::array kPictures{"pg_red", "pg_green", "pg_blue"};
constexpr float kSlideRate = 5;

// Alphas, out of 255.
constexpr int kOpaque = 255;
constexpr int kFirstAlpha = 128;
constexpr int kFadedAlpha = 99;
constexpr int kFadeStep = 3;
constexpr float kFadeStepSeconds = 0.02f;

}  // namespace

void MiniProgressBar::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ProgressSprite);
    BIND_OPTIONAL(layout, m_Underlay);
}

void MiniProgressBar::Awake() {
    m_ProgressSprite->SetColor(Color::FromBytes(kOpaque, kOpaque, kOpaque, kFirstAlpha));
}

void MiniProgressBar::Update() {
    // The target is a percentage and the fill runs from 0 to 1. A frame of 0.02 s covers a tenth
    // of the gap, so a full bar set to 50 goes to 0.95.
    m_ProgressSprite->SetFillAmount(
        Lerp(m_ProgressSprite->FillAmount(), m_fProgress / 100, Time::Delta() * kSlideRate));
    if (!m_Underlay) return;
    // Copied every frame, so SetColor needs to change only the bar itself.
    m_Underlay->SetPicture(m_ProgressSprite->GetPicture());
    m_Underlay->SetFillAmount(m_ProgressSprite->FillAmount());
}

void MiniProgressBar::SetPercent(float percent, bool touch) {
    m_fProgress = percent;
    if (touch && percent > 0) TouchProgress();
}

void MiniProgressBar::SetColor(eProgressBarColor color) {
    if (const int index = static_cast<int>(color); HasIndex(kPictures, index))
        m_ProgressSprite->SetSprite(kPictures[index]);
}

void MiniProgressBar::TouchProgress() {
    if (IsActiveInScene()) RestartRoutine(&MiniProgressBar::Flash);
}

Routine MiniProgressBar::Flash() {
    // Runs from 255 down to 102 in 52 steps, about a second, and leaves the bar at 0.4.
    for (int alpha = kOpaque; alpha > kFadedAlpha; alpha -= kFadeStep) {
        m_ProgressSprite->SetAlpha(static_cast<float>(alpha) / kOpaque);
        co_await Seconds(kFadeStepSeconds);
    }
}
