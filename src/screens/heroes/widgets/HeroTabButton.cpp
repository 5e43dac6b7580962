/*
 * Draws a tab as chosen or resting, and keeps that state for IsChosen.
 */
#include "screens/heroes/widgets/HeroTabButton.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(HeroTabButton);

namespace {

constexpr float kRestingAlpha = 0.75f;

}  // namespace

void HeroTabButton::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Title, m_Counter, m_Icon, m_Background);
}

void HeroTabButton::EnableButton(bool enable) {
    m_bChosen = enable;
    // A resting tab stays readable at three quarters of full opacity, while its background
    // disappears altogether.
    const float alpha = enable ? 1 : kRestingAlpha;
    m_Title->SetAlpha(alpha);
    m_Counter->SetAlpha(alpha);
    m_Icon->SetAlpha(alpha);
    m_Background->SetActive(enable);
}

void HeroTabButton::SetCounter(const std::string& text) {
    m_Counter->SetText(text);
}
