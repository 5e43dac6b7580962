/*
 * Plays the dragon's appearance as one clip shown twice. The first pass fades the figure in and
 * runs the strike callback on a clip event; the second fades it out and stops at the flight event.
 * m_bComplete tells the passes apart, and a timer then destroys the node.
 */
#include "battle/units/dragon/DragonSkill.h"

#include "battle/units/BattleHost.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Text.h"
#include "engine/layout/Binder.h"

REGISTER_COMPONENT(DragonSkill);

namespace {

constexpr const char* kClip = "Skill_Down";
constexpr float kFadeRate = 2;
constexpr float kFaintest = 0.1f;

}  // namespace

void DragonSkill::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_DragonAnimator, m_Effect);
}

DragonSkillValue DragonSkill::GetDragonSkillValue(bool deckLimit, bool opponent) {
    // CalcSkill writes the second and third values only from certain levels on, so old ones have
    // to be wiped first.
    m_hDragonSkillValue = {};
    m_hDragonSkillValue.CalcSkill(deckLimit, opponent);
    return m_hDragonSkillValue;
}

void DragonSkill::Preload(bool opponent, bool deckLimit) {
    m_bOpponent = opponent;
    m_bDeckLimit = deckLimit;
    LoadDragon();
}

void DragonSkill::LoadDragon() {
    // The two flags go in the opposite order to that of Preload, and as both are bool the compiler
    // would not notice a swap.
    const int code = GetDragonSkillValue(m_bDeckLimit, m_bOpponent).m_nDragonCode;
    m_DragonAnimator->SetLibrary("Character/Monster/Monster" + ToText(code));
}

void DragonSkill::ShowDragonSkill(Action onStrike, bool opponent, bool deckLimit) {
    Preload(opponent, deckLimit);
    m_hDelegate = std::move(onStrike);
    StartRoutine(&DragonSkill::FadeInProcess);
    m_DragonAnimator->SetOnEvent([this](const std::string& text, float) { OnFrameEvent(text); });
    m_DragonAnimator->SetOnComplete([this](const std::string&) { OnClipComplete(); });
    m_DragonAnimator->PlayOnce(kClip);
    BattleHost::Get().AddSummonDragonCount();
}

void DragonSkill::OnFrameEvent(const std::string& text) {
    if (m_bComplete) {
        if (text == "Fly") m_DragonAnimator->Stop();
    } else if (text == "Skill_Dragon") {
        // SetFail has to be called before this event to hide the breath.
        m_Effect->SetActive(!m_bFail);
        Invoke(m_hDelegate);
    }
}

// It leaves on the wing beats with which the clip begins.
void DragonSkill::OnClipComplete() {
    // The replayed clip may complete as well; without this guard it would start the exit again.
    if (std::exchange(m_bComplete, true)) return;
    m_DragonAnimator->PlayOnce(kClip);
    // Otherwise both fades could write the alpha at once.
    StopRoutine(&DragonSkill::FadeInProcess);
    StartRoutine(&DragonSkill::FadeOutProcess);
    StartRoutine(&DragonSkill::DelayedDestroy);
}

Routine DragonSkill::FadeInProcess() {
    // Lerp closes only part of the gap each frame and would creep towards 1, so the loop ends
    // above 0.9 after about 1.1 seconds and the last step is set outright.
    for (float alpha = kFaintest; alpha <= 1 - kFaintest; alpha = Lerp(alpha, 1.0f, Time::Delta() * kFadeRate)) {
        m_DragonAnimator->SetAlpha(alpha);
        co_await NextFrame();
    }
    m_DragonAnimator->SetAlpha(1);
}

Routine DragonSkill::FadeOutProcess() {
    for (float alpha = 1; alpha >= kFaintest; alpha = Lerp(alpha, 0.0f, Time::Delta() * kFadeRate)) {
        m_DragonAnimator->SetAlpha(alpha);
        co_await NextFrame();
    }
    m_DragonAnimator->SetActive(false);
}

Routine DragonSkill::DelayedDestroy() {
    // The fade-out takes about 1.15 seconds, so the figure is already hidden by then.
    co_await Seconds(3);
    GetNode().Destroy();
}
