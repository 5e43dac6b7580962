/*
 * Looks up the creature of a hero and plays it through one chain of routines: rise, strike if the
 * grade is high enough, fade, destroy. Each stage is awaited by ShowSoulAnimation, so they do not
 * overlap.
 */
#include "battle/units/effects/SoulEffect.h"

#include "data/SessionData.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"

REGISTER_COMPONENT(SoulEffect);

namespace {

constexpr int kStrikingGrade = 7;
constexpr int kTopGrade = 10;
constexpr Vec2 kHoverPosition{0, 220};
constexpr float kStepSeconds = 0.02f;

}  // namespace

void SoulEffect::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Animator);
}

void SoulEffect::ShowSoulEffect(int heroCode, int soulGrade, Action onStrike) {
    m_AttackDelegate = std::move(onStrike);
    m_nSoulGrade = soulGrade;
    const Shared<HeroCode> hero = SessionData::Instance().GetHeroCode(heroCode);
    const int creature = hero ? Util::ToInt(hero->hr_soul, 0) : 0;
    // Without a known hero or a positive soul number there is nothing to show, and onStrike does
    // not run.
    if (creature <= 0) {
        GetNode().Destroy();
        return;
    }

    m_Animator->SetLibrary("Character/Monster/Monster" + ToText(creature));
    m_Animator->Play("Idle_Down");
    StartRoutine(&SoulEffect::ShowSoulAnimation);
}

Routine SoulEffect::ShowSoulAnimation() {
    co_await Seconds(0.1f);
    co_await Rise();
    // Below grade 7 the strike is skipped, and with it the delegate.
    if (m_nSoulGrade >= kStrikingGrade) co_await Strike();
    co_await Seconds(0.1f);
    co_await Fade();
    co_await Seconds(0.1f);
    GetNode().Destroy();
}

Routine SoulEffect::Rise() {
    Node& figure = m_Animator->GetNode();
    // Each step covers a share of what is left, so the figure slows down and is taken as arrived
    // within 1 unit. A delta of 0.02 gives 0.07: 100 units become 93.
    while (Distance(figure.Position(), kHoverPosition) >= 1) {
        figure.SetPosition(Lerp(figure.Position(), kHoverPosition, Time::Delta() * 3.5f));
        co_await RealSeconds(kStepSeconds);
    }
}

Routine SoulEffect::Strike() {
    Invoke(m_AttackDelegate);
    Util::CreatePrefab("Effect/Particle/SoulAttackEffect", GetNode(), m_Animator->GetNode().Position());
    co_await Seconds(0.2f);
    m_Animator->Play("Attack_Side");
    co_await Seconds(1.3f);
    if (m_nSoulGrade >= kTopGrade) {
        Util::CreatePrefab("Effect/Particle/Level10Effect", GetNode(), m_Animator->GetNode().Position());
    }
}

Routine SoulEffect::Fade() {
    // The alpha nears zero by shrinking steps too, hence the stop just below 0.05.
    while (m_Animator->Alpha() >= 0.05f) {
        m_Animator->SetColor(Lerp(m_Animator->GetColor(), Color::Clear, Time::Delta() * 3));
        co_await RealSeconds(kStepSeconds);
    }
}
