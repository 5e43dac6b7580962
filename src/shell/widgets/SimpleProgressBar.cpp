/*
 * Slides the front bar from the share of the old value to that of the new one, in a routine that
 * each new value restarts. `m_fOldValue` catches up only when the slide ends.
 */
#include "shell/widgets/SimpleProgressBar.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(SimpleProgressBar);

namespace {

constexpr float kSlideDelay = 0.2f;
constexpr float kSlideRate = 2;
/// In layout units.
constexpr float kCloseEnough = 0.1f;

}  // namespace

void SimpleProgressBar::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_FrontBar);
}

void SimpleProgressBar::SetValue(float value, bool direct) {
    // A value that arrives during a slide starts from the previous target: 20 to 60, interrupted
    // by 80, goes on from 60.
    m_fOldValue = m_fValue < 0 ? value : m_fValue;
    m_fValue = value;
    m_bDirect = direct;
    // An inactive bar slides from `OnEnable` instead.
    if (IsActiveInScene()) RestartRoutine(&SimpleProgressBar::Slide);
}

void SimpleProgressBar::OnEnable() {
    RestartRoutine(&SimpleProgressBar::Slide);
}

float SimpleProgressBar::ShareOf(float value) const {
    return Clamp01(value / m_fMaxValue);
}

Routine SimpleProgressBar::Slide() {
    const float target = ShareOf(m_fValue);
    float shown = m_bDirect ? target : ShareOf(m_fOldValue);
    m_FrontBar->SetFillAmount(shown);
    if (shown != target) co_await Seconds(kSlideDelay);
    // The gap is measured on the bar itself: at a width of 200, the slide ends once 0.0005 of the
    // share is left.
    while (std::abs(target - shown) * m_FrontBar->Width() > kCloseEnough) {
        co_await FixedStep();
        shown = Lerp(shown, target, kSlideRate * Time::Delta());
        m_FrontBar->SetFillAmount(shown);
    }
    m_FrontBar->SetFillAmount(target);
    m_fOldValue = m_fValue;
}
