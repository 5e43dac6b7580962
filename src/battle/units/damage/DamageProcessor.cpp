/*
 * Resolves one blow between two units: whether it is a skill, whether it misses, whether it is
 * critical, and which gauge points it brings. SetCharacter runs the whole sequence, and the steps
 * hand their results on through member fields, so their order matters. ReCalc repeats the sequence
 * on a blow marked as an extra hit, without the gauge points. A miss is more than a flag: while it
 * is being resolved it can already deal a follow-up hit and set off the target's dodge tactics.
 */
#include "battle/units/damage/DamageProcessor.h"

#include "battle/units/BattleHost.h"
#include "battle/units/Chance.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/effects/WeaponObject.h"

namespace {

/// No miss and no critical is ever less likely than this percentage.
constexpr float kLeastChance = 5;
// Stands when one of the units is missing and there are no stats to compare.
constexpr float kPlainCriticalChance = 15.000001f;
constexpr int kMostFollowUps = 2;
/// The tutorial's first battle has no misses.
constexpr int kFirstStoryWithMisses = 2;

/// Two stats of 0 have no proportion; the fallback stands in for it.
float Quotient(float top, float bottom, float fallback) {
    return top == 0 && bottom == 0 ? fallback : top / bottom;
}

// A percentage of 3 is raised to 5, so the roll has to come out above 95.
bool RollAtLeastMinimum(float percent) {
    return Random::Game().Range(0.0f, 100.0f) > 100 - std::max(percent, kLeastChance);
}

bool NeverMissesSkills(const CharacterData& unit) {
    return unit.BASE_DATA.Code == HeroCodes::kBerrybop || unit.BASE_DATA.IsBoss();
}

}  // namespace

bool DamageProcessor::CalcRatio(float percent) {
    return Chance::Proc(percent);
}

void DamageProcessor::SetCharacter(const Unit& attacker, const Unit& target) {
    m_hAttackerData = attacker;
    m_hTargetData = target;
    // The skill flag is settled first because CalcMiss reads it. A miss skips the critical, the
    // damage and the defender's points, while the attacker still earns its own below.
    CheckSkillPoint();
    CalcMiss();
    if (!m_bMiss) {
        CalcCritical();
        CalcDamage();
        CalcSkillPointFromDamage();
    }
    CalcSkillPointFromAttack();
}

void DamageProcessor::ReCalc() {
    m_bExtraHit = true;
    CheckSkillPoint();
    CalcMiss();
    if (m_bMiss) return;
    CalcCritical();
    CalcDamage();
}

Shared<DamageProcessor> DamageProcessor::CloneAgainst(const Unit& target) const {
    const Shared<DamageProcessor> copy = Clone();
    copy->m_hTargetData = target;
    // CheckSkillPoint can raise m_bSkill but not lower it, so a copied skill flag survives into
    // the new resolution.
    copy->ReCalc();
    return copy;
}

Shared<DamageProcessor> DamageProcessor::CloneReversed() const {
    const Shared<DamageProcessor> copy = Clone();
    // Miss, critical and damage still describe the old direction until the caller runs ReCalc, as
    // StrikeBack does.
    std::swap(copy->m_hAttackerData, copy->m_hTargetData);
    return copy;
}

bool DamageProcessor::HasBothActors() const {
    return m_hAttackerData && m_hAttackerData->ANIMATOR() && m_hTargetData && m_hTargetData->ANIMATOR();
}

void DamageProcessor::CheckSkillPoint() {
    if (m_bCheckSkill && m_hAttackerData && m_hAttackerData->PLAYING_DATA.IS_FULL_SP()) m_bSkill = true;
}

void DamageProcessor::CalcMiss() {
    const bool sureSkill = m_bSkill && m_hAttackerData && NeverMissesSkills(*m_hAttackerData);
    if (sureSkill || BattleHost::Get().IsUnderStory(kFirstStoryWithMisses)) {
        m_bMiss = false;
        return;
    }
    if (m_bIgnoreMiss) return;

    m_nAdditionalCritical = 0;
    if (!m_hAttackerData || !m_hTargetData) return;

    // With her partner beside her, Fenna's skills always land and her rain has cannon balls in it.
    int specialShot = 0;
    if (m_hAttackerData->BASE_DATA.Code == HeroCodes::kFenna &&
        m_hAttackerData->HasGradeSecondHero(PartnerGrade::kSecond)) {
        if (m_bSkill && !m_bExtraHit) return;
        if (m_hWeaponObject && m_hWeaponObject->m_bSpecificShot) specialShot = m_hWeaponObject->m_nSpecificWeaponLevel;
    }
    if (specialShot == WeaponObject::kSharpShot) m_nAdditionalCritical = 20;

    m_bMiss = RollMiss();
    m_bMissingAttack = false;
    if (m_bMiss) m_bIgnoreArmor = false;
    // Extra hits stop here, so a counter that misses does not start follow-ups of its own.
    if (m_bMiss && !m_bExtraHit && HasBothActors()) {
        TryFollowUp();
        ApplyDodgeTatics();
    }
    // The drain does not depend on the miss roll above.
    if (specialShot == WeaponObject::kDrainingShot && m_hTargetData->ANIMATOR()) {
        m_hTargetData->ANIMATOR()->DecreaseSP(1);
    }
}

bool DamageProcessor::RollMiss() const {
    const float attackerSpeed = m_hAttackerData->BASE_DATA.m_HeroCode->hr_speed_f();
    const float targetSpeed = m_hTargetData->BASE_DATA.m_HeroCode->hr_speed_f();
    // Equal speeds give 0.5 / 3 * 80, about 13.3 percent. Against an attacker of speed 0 the
    // chance peaks at about 26.7.
    return RollAtLeastMinimum(Quotient(targetSpeed, targetSpeed + attackerSpeed, 0) / 3 * 100 * 0.8f);
}

void DamageProcessor::TryFollowUp() {
    CharacterAnimator& attacker = *m_hAttackerData->ANIMATOR();
    if (!CalcRatio(m_hAttackerData->BASE_DATA.m_HeroCode->fMissingAttackRatio)) return;
    // The count lives on the attacker's animator, so the cap spans separate blows and not just
    // this object.
    if (attacker.m_nMissAttackCnt >= kMostFollowUps) return;
    ++attacker.m_nMissAttackCnt;

    const Shared<DamageProcessor> followUp = Clone();
    followUp->m_bExtraHit = true;
    followUp->m_bMiss = false;
    // Calling CalcDamage directly, not ReCalc, means that the follow-up cannot miss and makes no
    // critical roll. The miss flag is cleared first because CalcDamage skips the procs of a missed
    // blow.
    followUp->CalcDamage();
    m_hTargetData->ANIMATOR()->DecreaseHP(followUp, 1, CharacterAnimator::kHitGaugePoints, false);
    m_bMissingAttack = true;
}

// The tactics are those of the dodging target, and several can fire on one dodge. Both animators
// are used unchecked, so the caller has to test HasBothActors first, as CalcMiss does.
void DamageProcessor::ApplyDodgeTatics() const {
    const TaticsCalculator& tactics = m_hTargetData->BASE_DATA.m_hTaticsCalculator;
    CharacterAnimator& attacker = *m_hAttackerData->ANIMATOR();
    CharacterAnimator& target = *m_hTargetData->ANIMATOR();
    if (const TaticsEffect* tactic = tactics.GetTaticsEffect(eTaticsType::HealOnDodge)) {
        target.ShowTextLabel(TaticsLabel::kHeal);
        target.Hilling_Percent(tactic->RATIO_PERCENT());
    }
    if (const TaticsEffect* tactic = tactics.GetTaticsEffect(eTaticsType::GaugeOnDodge)) {
        target.ShowTextLabel(TaticsLabel::kGaugeUp);
        target.IncreaseSP(tactic->RATIO_INT());
    }
    if (const TaticsEffect* tactic = tactics.GetTaticsEffect(eTaticsType::DrainOnDodge)) {
        attacker.ShowTextLabel(TaticsLabel::kGaugeDown);
        attacker.DecreaseSP(tactic->RATIO_INT());
    }
}

void DamageProcessor::CalcCritical() {
    m_fCriticalDamageRatio = 0;
    float chance = kPlainCriticalChance;
    if (m_hAttackerData && m_hTargetData) {
        const HeroCode& target = *m_hTargetData->BASE_DATA.m_HeroCode;
        const float critical = m_hAttackerData->BASE_DATA.m_HeroCode->hr_critical_f();
        // A higher critical stat makes a critical blow rarer but harder.
        chance = Quotient(target.hr_speed_f(), target.hr_speed_f() + critical, 0) * 0.5f * 100;
        // Equal critical stats give 0, and twice the target's gives 0.5. ApplyUnitFactors clamps
        // this and may add it to the multiplier.
        m_fCriticalDamageRatio = Quotient(critical, target.hr_critical_f(), 1) * 0.5f - 0.5f;
    }
    m_bCritical = RollAtLeastMinimum(chance);
}

void DamageProcessor::CalcSkillPointFromAttack() {
    const bool gains = !m_bExtraHit && m_hAttackerData;
    m_fSkillPointFromAttack = gains ? 30 + 10 * m_hAttackerData->BASE_DATA.m_fExtraAttackSkillPoint : 0;
}

void DamageProcessor::CalcSkillPointFromDamage() {
    const bool gains = !m_bExtraHit && m_hTargetData;
    m_fSkillPointFromDamage = gains ? 20 + 10 * m_hTargetData->BASE_DATA.m_fExtraHitSkillPoint : 0;
}

void DamageProcessor::CalcSimpleSkillDamage(float skillAttack, const Unit& target, bool doubled) {
    // An attack of 500 against a defence of 600 still does 1 percent, which is 5, or 10 when
    // doubled.
    m_fDamage = std::max(skillAttack - target->BASE_DATA.m_HeroCode->hr_defence_skill_f(), skillAttack * 0.01f);
    if (doubled) m_fDamage *= 2;
}
