/*
 * Shows what happens to a unit: floating labels, clips at its body or feet, effects with their own
 * layouts, and short movements of the body sprite. The small helpers at the top create a node from
 * a layout, and the methods then adjust its scale, depth and callback. Most of this changes only
 * the picture, but ShowSoul also fires a skill and pays out tactics. Body movements run as
 * routines over fixed steps, and they have to leave the sprite where they found it.
 */
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/effects/DamageLabel.h"
#include "battle/units/effects/SoulEffect.h"
#include "battle/units/skills/SkillAudioClip.h"
#include "battle/units/skills/SkillController.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/SpriteAnimator.h"
#include "shell/GetString.h"

namespace {

constexpr Color kHitTint = Color::FromBytes(255, 200, 0);
constexpr int kHitShakeSteps = 15;
/// The same words are not shown again within this time.
constexpr double kRepeatSeconds = 1;
constexpr int kAuraGrade = 10;
constexpr float kSoulScale = 0.65f;

Node& CreateEffect(const std::string& name, Node& parent, Vec2 position, float scale) {
    return Util::CreatePrefab("Effect/CharacterEffect/" + name, parent, position, {scale, scale});
}

// The label hangs on the unit's own node and only borrows the position of the effect area, so it
// is not a child of that area.
DamageLabel& CreateLabel(const std::string& name, CharacterAnimator& actor) {
    return *CreateEffect(name, actor.GetNode(), actor.m_ExtraEffectArea->Position(), 1).GetComponent<DamageLabel>();
}

// With `removeAtEnd` false the sprite stays after its clip, and the caller has to keep the
// returned reference to remove it.
Ref<SpriteAnimator> PlayAttached(const std::string& clip, Node& anchor, float scale, bool removeAtEnd) {
    const Ref<SpriteAnimator> effect = CreateEffect("AttachedEffect", anchor, {}, scale).GetComponent<SpriteAnimator>();
    effect->SetDestroyOnComplete(removeAtEnd);
    effect->Play(clip);
    return effect;
}

}  // namespace

// ---- Labels

void CharacterAnimator::ShowDamageLabel(const DamageProcessor& hit) {
    CreateLabel(hit.m_bCritical ? "CriticalLabel" : "DamageLabel", *this).SetDamage(hit.m_fDamage, this);
}

void CharacterAnimator::ShowHillingLabel(float amount) {
    CreateLabel("HillingLabel", *this).SetHilling(amount, this);
}

void CharacterAnimator::ShowSPLabel(float amount) {
    CreateLabel(amount < 0 ? "SkillPointLabel_Minus" : "SkillPointLabel", *this).SetSkillPoint(amount, this);
}

void CharacterAnimator::ShowTextLabel(const std::string& text, const Unit& unit) {
    // The text is compared before it is resolved, and only with the last one this unit asked for,
    // whichever unit it rose over. Shown at 5.0 seconds, the same text is dropped at 5.6 and shown
    // again at 6.1, because a dropped request does not renew the time.
    if (text == m_strLastLabel && Time::Now() - m_fLabelTime < kRepeatSeconds) return;
    m_fLabelTime = Time::Now();
    CharacterAnimator* actor = unit ? unit->ANIMATOR().Get() : this;
    if (!actor) return;
    m_strLastLabel = text;
    CreateLabel("TextLabel", *actor).SetText(ResolveString(text), actor);
}

// ---- Clips of the shared effect sprite

Ref<SpriteAnimator> CharacterAnimator::ShowExtraEffectAnimation(const std::string& clip, bool removeAtEnd) {
    return PlayAttached(clip, *m_ExtraEffectArea, GetScale(), removeAtEnd);
}

Ref<SpriteAnimator> CharacterAnimator::ShowExtraEffectAnimation_Bottom(const std::string& clip, bool removeAtEnd,
                                                                       Action onEnd) {
    const Ref<SpriteAnimator> effect = PlayAttached(clip, *m_ExtraEffectArea_Bottom, GetScale(), removeAtEnd);
    // One step above the body's order, so the effect is drawn over the figure although it is
    // anchored at the feet.
    effect->SetSortOrder(m_Animator->SortOrder() + 1);
    effect->SetOnComplete([onEnd = std::move(onEnd)](const std::string&) { Invoke(onEnd); });
    return effect;
}

Ref<SpriteAnimator> CharacterAnimator::ShowFeetEffect(const std::string& clip, Vec2 position, float scale,
                                                      Action onEnd) {
    const Ref<SpriteAnimator> effect = ShowExtraEffectAnimation_Bottom(clip, true, std::move(onEnd));
    effect->GetNode().SetPosition(position);
    // This replaces the scale set when the sprite was created, so the unit's size counts once: a
    // scale of 2 on a unit of 1.5 gives 3.
    effect->GetNode().SetScale(scale * GetScale());
    return effect;
}

void CharacterAnimator::ShowSmoke() {
    // The fixed scale takes the place of the unit's own, so the smoke is equally large for small
    // and big figures.
    ShowExtraEffectAnimation("Smoke", true)->GetNode().SetScale(2);
}

void CharacterAnimator::ShowIncreaseSPEffect() {
    ShowFeetEffect("SkillPoint", {0, -50}, 2);
}

void CharacterAnimator::ShowSecondHeroEffect() {
    // The offset of -1 overrides the place in front of the body that
    // ShowExtraEffectAnimation_Bottom has given the sprite.
    SetSpriteSortingOrder(ShowFeetEffect("SecSkill", {}, 2), -1);
}

// ---- Effects with layouts of their own

void CharacterAnimator::ShowMissEffect() {
    if (m_CharacterData->IsDead()) return;
    SkillAudioClip::Play(SkillAudioClip::m_Miss);
    // The sign puts the effect on the side facing the opponents: x is 50 for a unit on the left
    // and -50 for one on the right.
    CreateEffect("MissEffect", *m_ExtraEffectArea, {-50 * GetDirectionValue(), 10}, 1.2f);
}

Ref<SpriteAnimator> CharacterAnimator::ShowSummonEffect(Action onEnd) {
    const Ref<SpriteAnimator> effect =
        CreateEffect("SummonEffect", *m_ExtraEffectArea_Bottom, {0, -90}, 2.5f * GetScale())
            .GetComponent<SpriteAnimator>();
    effect->SetDestroyOnComplete(true);
    effect->SetOnComplete([onEnd = std::move(onEnd)](const std::string&) { Invoke(onEnd); });
    return effect;
}

void CharacterAnimator::ShowSwapEffect() {
    ShowSummonEffect({});
}

void CharacterAnimator::ShowLevel10HeroEffect() {
    if (Base().Grade >= kAuraGrade) Util::CreatePrefab("Effect/Particle/Level10Effect", *m_ExtraEffectArea);
}

void CharacterAnimator::SetParticleSizeToCharacter(Node& particles) const {
    particles.GetComponent<ParticleEmitter>()->SetStartSize(GetCharacterSize().y * 0.013f * kWorldUnit);
}

// Needs a team, whose node holds the soul; LosePoints checks this before it calls. The tactics
// below are paid at once and do not wait for the strike.
void CharacterAnimator::ShowSoul() {
    // A negative x scale mirrors the soul for the left side: -0.65 by 0.65 there, 0.65 by 0.65 on
    // the right.
    const Vec2 scale(kSoulScale * GetDirectionValue(), kSoulScale);
    Node& soul = Util::CreatePrefab("Character/SoulAnimator", GetTeam()->GetNode(), GetNode().Position(), scale);
    const Action strike = WhileAlive([this] {
        // The target is looked up when the strike comes, not when the soul appears, so a unit that
        // has fallen or been swapped meanwhile is not held on to. Without a target nothing is
        // fired.
        const Unit target = GetTargetTeam() ? GetTargetTeam()->GetFirstCharacter() : nullptr;
        if (target) m_SoulSkillController->FireSoulSkill(m_CharacterData, target);
    });
    soul.GetComponent<SoulEffect>()->ShowSoulEffect(Base().Code, Base().m_nSoulGrade, strike);

    const TaticsCalculator& tactics = Base().m_hTaticsCalculator;
    if (const TaticsEffect* tactic = tactics.GetTaticsEffect(eTaticsType::GaugeOnSoul)) IncreaseSP(tactic->RATIO_INT());
    if (const TaticsEffect* tactic = tactics.GetTaticsEffect(eTaticsType::HealOnSoul)) {
        Hilling_Percent(tactic->RATIO_PERCENT());
    }
}

// ---- The body

void CharacterAnimator::ShowHitAnimation() {
    // Restarting lets a second hit during the shake begin the full length again instead of running
    // two shakes on one sprite.
    RestartRoutine(&CharacterAnimator::HitAnimation);
}

Routine CharacterAnimator::HitAnimation() {
    Node& body = m_Animator->GetNode();
    m_Animator->SetColor(kHitTint);
    body.SetRotation(-20 * GetDirectionValue());
    for (int step = 0; step < kHitShakeSteps; ++step) {
        co_await FixedStep();
        // The offset is set around zero, within 5 units either way, and not added to the last one,
        // so the body cannot drift.
        body.SetX(static_cast<float>(std::sin(Time::Now() * 30)) * 5);
    }
    // This also stops the routine it is called from, so it has to stay the last step.
    StopHitAnimation();
}

// Also called from outside the routine, as in SetDie, where a shake may be cut off at any step;
// hence the full reset of x, rotation and colour.
void CharacterAnimator::StopHitAnimation() {
    StopRoutine(&CharacterAnimator::HitAnimation);
    m_Animator->GetNode().SetX(0);
    m_Animator->GetNode().SetRotation(0);
    SetBaseSpriteColor();
}

Routine CharacterAnimator::Dodge() {
    const Vec2 start = m_Animator->GetNode().Position();
    // The hop leads away from the opponents: x falls by 60 on the left side and rises by 60 on the
    // right.
    co_await SlideBody(start + Vec2(60 * GetDirectionValue(), 0));
    co_await SlideBody(start);
    // SlideBody stops when less than one unit is left, so the exact position is set here;
    // otherwise repeated hops would add up small errors.
    m_Animator->GetNode().SetPosition(start);
}

Routine CharacterAnimator::SlideBody(Vec2 goal) {
    Node& body = m_Animator->GetNode();
    while (Distance(body.Position(), goal) >= 1) {
        co_await FixedStep();
        // Each step covers a share of the distance left. With a delta of 0.02 the share is 0.6,
        // and 60 units shrink to 24, 9.6, 3.84, 1.54 and 0.61, which ends the loop after five
        // steps.
        body.SetPosition(Lerp(body.Position(), goal, Time::Delta() * 30));
    }
}
