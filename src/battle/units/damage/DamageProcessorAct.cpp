/*
 * Carries out a blow that has already been resolved. Act settles whether it is a skill, then
 * either fires the attacker's skill list or takes health from the target, and ends with poison,
 * healing and stun. Both branches can still turn the blow into a miss, which the closing heal and
 * stun respect.
 */
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/teams/DurabilityInfo.h"
#include "battle/units/Chance.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/damage/DamageProcessor.h"
#include "battle/units/effects/WeaponObject.h"
#include "battle/units/skills/SkillController.h"

namespace {

constexpr int kPoisonTicks = 3;
/// Each arrow of a rain is this much less likely to stun than the one before.
constexpr float kStunLossPerArrow = 0.15f;

bool HasPoisonStrike(const CharacterData& unit) {
    if (unit.BASE_DATA.Code == HeroCodes::kToadflax) return unit.BASE_DATA.Grade >= PartnerGrade::kSecond;
    return unit.BASE_DATA.Code == HeroCodes::kNettie && unit.HasGradeSecondHero(PartnerGrade::kSecond);
}

}  // namespace

void DamageProcessor::Act(float damageRatio) {
    if (!HasBothActors()) return;
    if (m_hWeaponObject && m_hWeaponObject->m_nRainShotIdx > 0) m_bRainShot = true;
    // This can turn a plain blow into a skill, so it has to come before the branch. The fury lock
    // below runs later and overrules it.
    CheckPreOption();

    CharacterAnimator& attacker = *m_hAttackerData->ANIMATOR();
    if (m_hAttackerData->PLAYING_DATA.IS_FURY() && m_hAttackerData->PLAYING_DATA.m_bLockSkill) {
        m_bSkill = false;
        attacker.SetLock(false, true);
    }

    if (m_bSkill) {
        ActSkill();
    } else {
        CheckScareCrow();
        attacker.OnCompleteHit();
        if (!m_bMiss)
            m_hTargetData->ANIMATOR()->DecreaseHP(Self(), damageRatio, CharacterAnimator::kHitGaugePoints, true);
    }
    ActPoisonStrike();
    CheckExtraOption();
}

void DamageProcessor::CheckScareCrow() {
    // CalcDamage returns before writing m_fDamage for an attacker in this mode, unless the blow is
    // a dragon skill.
    if (m_hAttackerData->PLAYING_DATA.m_nScarecrowMode > 0) m_bMiss = true;
}

void DamageProcessor::CheckPreOption() {
    const float chance = m_hAttackerData->BASE_DATA.m_fFireSkillRatio;
    if (m_bMiss || chance <= 0 || !Chance::Percent(chance)) return;
    m_bSkill = true;
    CharacterData_Playing& attacker = m_hAttackerData->PLAYING_DATA;
    if (!attacker.IS_FURY()) attacker.SetSP_POINT(CharacterData_Playing::kFullSP);
}

void DamageProcessor::ActSkill() {
    CharacterAnimator& attacker = *m_hAttackerData->ANIMATOR();
    // The gauge is reset before the miss checks, so a skill that misses still costs it.
    attacker.ResetSkillPoint();
    // An invisible target escapes the skill but loses its invisibility.
    if (m_hTargetData->PLAYING_DATA.m_bInvisible) {
        m_bMiss = true;
        m_hTargetData->ANIMATOR()->SetInvisible(false);
    }
    CheckScareCrow();
    if (m_bMiss) {
        attacker.OnCompleteHit();
        return;
    }

    attacker.m_SkillController->FireSkillList(m_hTargetData, Self());
    // The exchange sets the flag and returns its old value, so the tactic is looked up only while
    // the flag was still unset. A missed skill has returned above and does not count as the first.
    if (std::exchange(m_hAttackerData->PLAYING_DATA.m_bFirstSkill, true)) return;
    const TaticsCalculator& tactics = m_hAttackerData->BASE_DATA.m_hTaticsCalculator;
    if (const TaticsEffect* tactic = tactics.GetTaticsEffect(eTaticsType::GaugeOnFirstSkill)) {
        attacker.ShowTextLabel(TaticsLabel::kGaugeUp);
        attacker.IncreaseSP(tactic->RATIO_INT());
    }
}

void DamageProcessor::ActPoisonStrike() {
    const Ref<CharacterAnimator> target = m_hTargetData->ANIMATOR();
    if (!m_hAttackerData->IsValidate() || !HasPoisonStrike(*m_hAttackerData) || !target || target->IsURAgnes()) return;

    const Shared<DurabilityInfo> poison = MakeShared<DurabilityInfo>();
    poison->m_hSkillType = eSkillType::PoisonOne;
    poison->m_nTurnCnt = kPoisonTicks;
    // The entry shares ownership of this blow, which therefore stays alive as long as the poison
    // holds it.
    poison->m_Damage = Self();
    poison->m_CharacterList = {m_hTargetData};

    CharacterTeamManager& team = *m_hAttackerData->PLAYING_DATA.m_Team->GetTargetTeam();
    // The old entry goes before the new one is added; in the reverse order the removal, which goes
    // by type, could take the new one too.
    team.RemoveDurability(eSkillType::PoisonOne, false);
    target->SetPoison(DurabilityInfo::HandPictureTo(poison));
    team.AddDurability(poison);
}

void DamageProcessor::CheckExtraOption() const {
    if (m_bMiss || !HasBothActors()) return;
    const CharacterData_Base& attacker = m_hAttackerData->BASE_DATA;
    if (attacker.m_fExtraAttackToEnergy > 0)
        m_hAttackerData->ANIMATOR()->Hilling_Percent(attacker.m_fExtraAttackToEnergy);

    if (attacker.m_fExtraStun <= 0) return;
    const int arrow = m_hWeaponObject ? m_hWeaponObject->m_nRainShotIdx : 0;
    // With an extra stun of 20, the arrow of index 2 stuns at 20 * 0.7, which is 14 percent.
    // Without a weapon object the index counts as 0.
    if (Chance::Percent(attacker.m_fExtraStun * (1 - kStunLossPerArrow * arrow))) {
        m_hTargetData->ANIMATOR()->SetStun(true, true);
    }
}
