/*
 * Works out how much damage a blow does. CalcDamage sets attack against defence in three separate
 * channels, applies tactics and team bonuses to them, adds them up, and then scales the sum by
 * unit factors, procs and last factors. The calculation has side effects: it can end chaos, move
 * gauges, stun or kill the target, and strike back at the attacker before the blow itself is
 * carried out. Extra hits skip the counters, which keeps one answer from provoking another.
 */
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/BattleHost.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/damage/DamageProcessor.h"
#include "data/rules/GameModeRules.h"

namespace {

/// This share of an attack gets through any defence.
constexpr float kLeastShare = 0.1f;
// However many decreases add up, 15 percent of the channel remains.
constexpr float kMostTaticsDecrease = 0.85f;
constexpr float kChaosAttack = 0.65f;
/// Kestrel's build-up counts from here.
constexpr float kFreeBuildUp = 20;
constexpr float kProcGaugeBoost = 25;

// An attack of 100 does 20 against a defence of 80, and 10 against 95 or anything higher.
float Pierce(float attack, float defence) {
    return std::max(attack - defence, attack * kLeastShare);
}

// The decrease works on the already increased value: 100 with rates of 0.5 and 0.2 becomes 150 and
// then 120. Rates of 0 or below are ignored.
void ApplyTactics(float& damage, float increase, float decrease) {
    if (increase > 0) damage *= 1 + increase;
    if (decrease > 0) damage -= std::min(decrease, kMostTaticsDecrease) * damage;
}

bool IsGuardedByPartner(const CharacterData& unit, int heroCode) {
    return unit.BASE_DATA.Code == heroCode && unit.HasGradeSecondHero(PartnerGrade::kSecond);
}

// The list has to be checked first, since the result is read back from the same calculator. At
// this point the hit's flags for skill, miss, critical and ignored armour are settled, but its
// m_fDamage is not yet the new one.
TaticsEffect CheckTactics(CharacterData& unit, const DamageProcessor& hit) {
    unit.BASE_DATA.m_hTaticsCalculator.CheckTaticsList(hit, BattleHost::Get().GetGameType());
    return unit.BASE_DATA.m_hTaticsCalculator.GetTaticsResult();
}

// Gains go to the side that has the tactics and losses to its opponent, so CalcDamage calls this
// twice with the animators swapped.
void ApplyGaugeTactics(const TaticsEffect& tactics, CharacterAnimator& owner, CharacterAnimator& other) {
    if (tactics.fIncreaseSP > 0) {
        owner.ShowTextLabel(TaticsLabel::kGaugeUp);
        owner.IncreaseSP(tactics.fIncreaseSP);
    }
    if (tactics.fIncreaseHP > 0) {
        owner.ShowTextLabel(TaticsLabel::kHeal);
        owner.IncreaseHP(tactics.fIncreaseHP);
    }
    if (tactics.fDecreaseSP > 0) {
        other.ShowTextLabel(TaticsLabel::kGaugeDown);
        other.DecreaseSP(tactics.fDecreaseSP);
    }
}

// A percentage. The bonus for all damage counts only together with one of the two ranges; any
// other range gets 0.
float RangeBonus(const CharacterData_Base& attacker) {
    switch (attacker.m_CharacterRange) {
        case eCharacterRange::Close: return attacker.m_fClosedDamage + attacker.m_fAllDamage;
        case eCharacterRange::Long: return attacker.m_fLongDistDamage + attacker.m_fAllDamage;
        default: return 0;
    }
}

float AttackLevelFactor(int level) {
    switch (level) {
        case 2: return 1.15f;
        case 3: return 1.3f;
        default: return 1;
    }
}

}  // namespace

void DamageProcessor::CalcDamage() {
    if (!m_hAttackerData || !m_hTargetData) return;
    Channels damage = CalcChannels();
    // Only the normal channel is blocked; the skill and magic parts still go through.
    if (IsGuardedByPartner(*m_hTargetData, HeroCodes::kGarrick)) damage.normal = 0;
    // This may clear m_bSkill, so it runs before the tactics look at the blow.
    const bool passed = PassThroughPartner();
    // m_fDamage keeps its earlier value here, and neither tactics nor procs take place.
    if (!m_bDragonSkill && m_hAttackerData->PLAYING_DATA.m_nScarecrowMode > 0) return;

    const TaticsEffect attackerTactics = CheckTactics(*m_hAttackerData, *this);
    const TaticsEffect targetTactics = CheckTactics(*m_hTargetData, *this);
    // Both sides' tactics are merged first, so the cap on decreases applies to them together and
    // not to each side.
    ApplyChannelTatics(damage, attackerTactics + targetTactics);
    ApplyFateTatics(attackerTactics);
    ApplyTeamBonuses(damage);
    m_fDamage = (damage.magic + damage.skill + damage.normal) * DAMAGE_RATIO;

    if (!m_bExtraHit && HasBothActors()) {
        ApplyGaugeTactics(attackerTactics, *m_hAttackerData->ANIMATOR(), *m_hTargetData->ANIMATOR());
        ApplyGaugeTactics(targetTactics, *m_hTargetData->ANIMATOR(), *m_hAttackerData->ANIMATOR());
    }
    ApplyUnitFactors();
    if (!m_bMiss) RollProcs(passed);
    ApplyLastFactors();

    if (m_bMiss) return;
    // Both marks are set last, so everything above still saw their earlier values. An extra hit
    // counts for the defender's mark but not for the attacker's.
    if (!m_bExtraHit) m_hAttackerData->PLAYING_DATA.m_bFirstHit = true;
    m_hTargetData->PLAYING_DATA.m_bFirstDefense = true;
}

// Scales all three defences of the target. From a ratio of 1, ignored armour leaves 0.5 and ice on
// top of that 0.2; the floor of 0 keeps a defence from adding to the attack.
float DamageProcessor::CalcDefenceFactor() {
    m_bIgnoreArmor = !m_bExtraHit && CalcRatio(m_hAttackerData->BASE_DATA.m_HeroCode->fIgnoreArmorRatio) && !m_bMiss;
    float factor = m_hTargetData->BASE_DATA.DEFENCE_RATIO;
    if (m_bIgnoreArmor) factor -= 0.5f;
    if (m_hTargetData->ANIMATOR() && m_hTargetData->ANIMATOR()->IsURIce()) factor -= 0.3f;
    return std::max(factor, 0.0f);
}

DamageProcessor::Channels DamageProcessor::CalcChannels() {
    const float defenceFactor = CalcDefenceFactor();
    const bool chaos = m_hAttackerData->PLAYING_DATA.m_bChaos;
    // The flag was copied above because this call ends the chaos. The weaker attack thus applies
    // to the calculation that uses it up, not to later ones.
    if (chaos && m_hAttackerData->ANIMATOR()) m_hAttackerData->ANIMATOR()->SetChaos(false, false);
    const float attackFactor = chaos ? kChaosAttack : 1;

    const HeroCode& attacker = *m_hAttackerData->BASE_DATA.m_HeroCode;
    const HeroCode& target = *m_hTargetData->BASE_DATA.m_HeroCode;
    // In chaos, a normal attack of 200 counts as 130. Against a defence of 100 with a factor of
    // 0.5, that leaves 80.
    return {
        .normal = Pierce(attacker.hr_attack_normal_f() * attackFactor, target.hr_defence_normal_f() * defenceFactor),
        .skill = Pierce(attacker.hr_attack_skill_f() * attackFactor, target.hr_defence_skill_f() * defenceFactor),
        .magic = Pierce(attacker.hr_attack_magic_f() * attackFactor, target.hr_defence_magic_f() * defenceFactor),
    };
}

// Brunna's partner charges whoever comes close to her.
bool DamageProcessor::PassThroughPartner() {
    // The attacker loses its skill, gauge, invisibility and shield. The returned true later lets
    // TryCounter skip its roll and answer at full strength. Extra hits do not trigger any of this.
    if (m_bExtraHit || m_hAttackerData->BASE_DATA.m_CharacterRange != eCharacterRange::Close) return false;
    if (!IsGuardedByPartner(*m_hTargetData, HeroCodes::kBrunna) || !HasBothActors()) return false;

    m_bSkill = false;
    m_hTargetData->PLAYING_DATA.m_Team->ShowCharacterPassingEffect();
    CharacterAnimator& attacker = *m_hAttackerData->ANIMATOR();
    attacker.DecreaseSP(CharacterData_Playing::kFullSP);
    if (m_hAttackerData->PLAYING_DATA.m_bInvisible) attacker.SetInvisible(false);
    attacker.RemoveShield();
    return true;
}

void DamageProcessor::ApplyChannelTatics(Channels& damage, TaticsEffect tactics) const {
    float larkGuard = 0;
    // The guard protects the skill channel alone, and is far stronger against extra hits. It joins
    // the tactics' decrease under the same cap, but does not by itself show the label for reduced
    // damage.
    if (m_hTargetData->HasGradeSecondHeroInTeam(HeroCodes::kFenna, HeroCodes::kLark, PartnerGrade::kFirst)) {
        larkGuard = m_bExtraHit ? 0.45f : 0.1f;
    }
    ApplyTactics(damage.normal, tactics.fIncreaseDamage1, tactics.fDecreaseDamage1);
    ApplyTactics(damage.skill, tactics.fIncreaseDamage2, tactics.fDecreaseDamage2 + larkGuard);
    ApplyTactics(damage.magic, tactics.fIncreaseDamage3, tactics.fDecreaseDamage3);

    if (!HasBothActors()) return;
    if (std::max({tactics.fIncreaseDamage1, tactics.fIncreaseDamage2, tactics.fIncreaseDamage3}) > 0) {
        m_hAttackerData->ANIMATOR()->ShowTextLabel(TaticsLabel::kDamageUp);
    }
    if (std::max({tactics.fDecreaseDamage1, tactics.fDecreaseDamage2, tactics.fDecreaseDamage3}) > 0) {
        m_hTargetData->ANIMATOR()->ShowTextLabel(TaticsLabel::kDamageDown);
    }
}

// Only the attacker's tactics count, and extra hits can set them off too. The kill and the stun
// are rolled separately, and neither one stops the rest of the calculation.
void DamageProcessor::ApplyFateTatics(const TaticsEffect& attackerTactics) const {
    const Ref<CharacterAnimator> target = m_hTargetData->ANIMATOR();
    if (!target) return;
    const auto happens = [](float chance) { return chance > 0 && Util::IsRandomPercent(chance); };
    if (!m_hTargetData->IsDead() && happens(attackerTactics.fImmediatlyKillRatio)) {
        target->ShowTextLabel("#LABEL_IMMEDIATELY_KILL");
        target->SetDie(true);
    }
    if (happens(attackerTactics.fStunRatio)) target->SetStun(true, false);
}

void DamageProcessor::ApplyTeamBonuses(Channels& damage) const {
    if (m_hAttackerData->HasGradeSecondHeroInTeam(HeroCodes::kMirabel, HeroCodes::kPatch, PartnerGrade::kThird)) {
        damage.magic *= 1.3f;
    }
    if (m_hTargetData->HasGradeSecondHeroInTeam(HeroCodes::kKestrel, HeroCodes::kJin, PartnerGrade::kFirst)) {
        damage.normal *= 0.7f;
    }
    const float buildUp = m_hAttackerData->BASE_DATA.m_fIncreaseDamagePlus;
    // A build-up of 35 adds 15 percent to the normal channel; up to 20 it adds nothing.
    if (buildUp > kFreeBuildUp) damage.normal += damage.normal * (buildUp - kFreeBuildUp) / 100;
}

void DamageProcessor::ApplyUnitFactors() {
    const CharacterData_Base& attacker = m_hAttackerData->BASE_DATA;
    const float targetDecrease = m_hTargetData->BASE_DATA.m_fDecreaseDamage;
    m_fDamage *= 1 + RangeBonus(attacker) / 100;
    if (targetDecrease > 0) m_fDamage *= 1 - targetDecrease / 100;

    if (m_bCritical) {
        // A target with a critical stat of 0 makes the earlier quotient infinite if the attacker
        // has some. The clamp brings that down to 1.2.
        m_fCriticalDamageRatio = std::clamp(m_fCriticalDamageRatio, -1.0f, 1.2f);
        const Ref<CharacterTeamManager> team = m_hTargetData->PLAYING_DATA.m_Team;
        // The ratio of critical stats counts only against a human team; other targets take a flat
        // 2. With a ratio of 0.5 and a sharp shot's 20, a human team's unit takes 2.5 + 0.2, so
        // 2.7 times the damage before other bonuses.
        const float multiplier = team && team->IsHuman() ? 2 + m_fCriticalDamageRatio : 2;
        m_fDamage *= multiplier + (attacker.m_fCriticalDamage + m_nAdditionalCritical) / 100;
    }
    if (attacker.m_CharacterType == eCharacterType::Death) m_fDamage *= 3;
    m_fDamage *= AttackLevelFactor(m_hAttackerData->PLAYING_DATA.m_nAttackLevel);
}

void DamageProcessor::RollProcs(bool passed) {
    // The halving can also help against extra hits, unlike the procs further down.
    m_bDecreaseDamage = CalcRatio(m_hTargetData->BASE_DATA.m_HeroCode->fDecreaseDamageRatio);
    if (m_bDecreaseDamage) m_fDamage *= 0.5f;
    // A copied blow brings along the flags of its original, so they are cleared before the early
    // return.
    m_bCriticalOver = m_bAddSkillPoint = m_bCountAttack = m_bCountHP = false;
    if (m_bExtraHit) return;

    const HeroCode& attacker = *m_hAttackerData->BASE_DATA.m_HeroCode;
    m_bCriticalOver = m_bCritical && CalcRatio(attacker.fCriticalOverRatio);
    if (m_bCriticalOver) m_fDamage *= 2;
    if (!HasBothActors()) return;

    m_bAddSkillPoint = CalcRatio(attacker.fAddSkillPointRatio);
    if (m_bAddSkillPoint) m_hAttackerData->ANIMATOR()->SetFury(kProcGaugeBoost);
    TryCounter(passed);
    TryLifeDrain();
}

// The two callers ask for different ranges, so one blow can provoke the counter or the life drain
// but not both. The attacker's animator must exist, which RollProcs has checked.
bool DamageProcessor::CanStrikeBack(eCharacterRange attackerRange) const {
    return m_hAttackerData->BASE_DATA.m_CharacterRange == attackerRange &&
           !m_hAttackerData->ANIMATOR()->IsURRollans() && m_hTargetData->PLAYING_DATA.IsActive();
}

// The answer is a copy with the roles swapped, resolved as an extra hit. This object keeps its own
// roles, so the health is taken from its attacker.
float DamageProcessor::StrikeBack(float factor) const {
    const Shared<DamageProcessor> answer = CloneReversed();
    answer->ReCalc();
    return m_hAttackerData->ANIMATOR()->DecreaseHP(answer, factor, CharacterAnimator::kHitGaugePoints, false);
}

void DamageProcessor::TryCounter(bool passed) {
    if (!passed && !CalcRatio(m_hTargetData->BASE_DATA.m_HeroCode->fCountAttackRatio)) return;
    m_bCountAttack = CanStrikeBack(eCharacterRange::Close);
    // A charge by the partner answers with full damage, a rolled counter with half.
    if (m_bCountAttack) StrikeBack(passed ? 1 : 0.5f);
}

void DamageProcessor::TryLifeDrain() {
    const CharacterData_Base& target = m_hTargetData->BASE_DATA;
    m_bCountHP = CalcRatio(target.m_HeroCode->fCountHPRatio) && CanStrikeBack(eCharacterRange::Long);
    if (!m_bCountHP) return;
    const float drained = StrikeBack(0.2f);
    // The healing is capped at a tenth of the target's maximum: 150 drained with a maximum of 1000
    // restores 100.
    if (drained > 0)
        m_hTargetData->ANIMATOR()->IncreaseHP(std::min(drained, static_cast<float>(target.MaxHP()) * 0.1f));
}

void DamageProcessor::ApplyLastFactors() {
    const float splashDecrease = m_hTargetData->BASE_DATA.m_HeroCode->fDecreaseSplashDamage;
    const float increase = m_hAttackerData->BASE_DATA.m_HeroCode->fIncreaseDamageRatio;
    if (GameModeRules::IsPVPMode(BattleHost::Get().GetGameType())) m_fDamage *= 2;
    // Splash protection covers extra hits and arrows marked as rain. A PVP blow of 100 becomes
    // 200, then 160 with a splash decrease of 20, then 176 with an increase of 10.
    if ((m_bExtraHit || m_bRainShot) && !m_bMiss && splashDecrease > 0) m_fDamage *= 1 - splashDecrease / 100;
    if (increase > 0) m_fDamage *= 1 + increase / 100;
    if (m_hTargetData->PLAYING_DATA.m_nScarecrowMode > 0) m_fDamage *= 1.5f;
}
