/*
 * Works out what a blow costs and moves health, barrier and gauge points accordingly. SetDamage
 * resolves a hit and pays its skill points; DecreaseHP then applies that same object, passing it
 * through invisibility, shields and barrier before it credits the attacker, and may end in SetDie.
 * A red shield sends part of the hit back through the attacker's DecreaseHP, so two units can call
 * each other in turn, and a counter limits this. Healing and gauge changes go through a few shared
 * methods that also refresh the bars and show labels.
 */
#include "battle/flow/creature/TobbleSkillButton.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/effects/WeaponObject.h"
#include "data/records/hero/CHeroData.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

constexpr float kExtraHitRatio = 0.3f;
constexpr int kMostNestedHits = 2;
/// What the attacking side's creature gauge gains from a hit.
constexpr float kAttackGaugePoints = 50;
constexpr float kGreenShieldGain = 15;
constexpr float kGoldenShieldDrain = 25;
constexpr float kRedShieldShare = 0.3f;

void AddToCreatureGauge(const Ref<CharacterTeamManager>& team, float points) {
    if (team && team->m_TobbleSkillButton) team->m_TobbleSkillButton->AddPoint(points, true);
}

Ref<CharacterAnimator> ActorOf(const Unit& unit) {
    return unit ? unit->ANIMATOR() : nullptr;
}

}  // namespace

Shared<DamageProcessor> CharacterAnimator::SetDamage(const Unit& attacker, const Ref<WeaponObject>& weapon,
                                                     bool extraHit) {
    const Shared<DamageProcessor> hit = MakeShared<DamageProcessor>();
    hit->m_bCheckSkill = !extraHit;
    hit->m_bExtraHit = extraHit;
    hit->m_hWeaponObject = weapon;
    hit->SetCharacter(attacker, m_CharacterData);
    // The two ratios multiply: a weapon of 0.5 in a follow-up blow strikes with 0.5 * 0.3 = 0.15.
    hit->Act((weapon ? weapon->m_fDamageRatio : 1) * (extraHit ? kExtraHitRatio : 1));

    // Follow-up blows, and weapons that are marked so, fill no skill gauge on either side. This
    // has to come before the points are handed out below.
    if (extraHit || (weapon && !weapon->m_bSkillPoint)) hit->m_fSkillPointFromAttack = hit->m_fSkillPointFromDamage = 0;
    ShowProcLabels(*hit);
    AddSkillPoint(attacker, hit->m_fSkillPointFromAttack);
    AddSkillPoint(m_CharacterData, hit->m_fSkillPointFromDamage);
    return hit;
}

void CharacterAnimator::ShowProcLabels(const DamageProcessor& hit) {
    if (hit.m_bDecreaseDamage) ShowTextLabel("#LABEL_EVO_DECREASE_DAMAGE");
    if (hit.m_bCriticalOver) ShowTextLabel("#LABEL_EVO_CRITICAL_OVER", hit.m_hAttackerData);
    if (hit.m_bAddSkillPoint) ShowTextLabel("#LABEL_EVO_ADD_SKILLPOINT", hit.m_hAttackerData);
    if (hit.m_bCountAttack) ShowTextLabel("#LABEL_EVO_COUNT_ATTACK");
    if (hit.m_bCountHP) ShowTextLabel("#LABEL_EVO_COUNT_HP");
    if (hit.m_bMissingAttack) ShowTextLabel("#LABEL_EVO_EXTRA_ATTACK", hit.m_hAttackerData);
    if (hit.m_bIgnoreArmor) ShowTextLabel("#LABEL_EVO_IGNORE_ARMOR", hit.m_hAttackerData);
}

float CharacterAnimator::DecreaseHP(const Shared<DamageProcessor>& hit, float factor, float gaugePoints,
                                    bool removeSkill) {
    float credit = 0;
    // The counter belongs to the unit being hit. If two units both keep red shields, a hit of 1000
    // goes back as 300, then 90, then 27; the next return of 8.1 would be the first unit's third
    // nested hit and is refused.
    if (++bDecreaseHPLoop > kMostNestedHits) {
        Log::Info("loop limit!");
    } else if (!m_CharacterData->IsDead()) {
        credit = TakeHit(*hit, factor, gaugePoints, removeSkill);
    }
    bDecreaseHPLoop = 0;
    return credit;
}

float CharacterAnimator::TakeHit(DamageProcessor& hit, float factor, float gaugePoints, bool removeSkill) {
    // Invisibility turns the hit into a miss, which costs no health and feeds no creature gauge.
    // With `removeSkill` false the unit stays invisible.
    if (Playing().m_bInvisible) {
        hit.m_bMiss = true;
        if (removeSkill) SetInvisible(false);
    }
    if (hit.m_bMiss) {
        ShowMissEffect();
        return 0;
    }

    AddCreaturePoints(hit, gaugePoints);
    // Damage and shield type are noted before ApplyShields lowers the one and may remove the
    // other; the reaction at the end needs both as they were.
    const float fullDamage = hit.m_fDamage;
    const eShieldType shield = Playing().m_ShieldType;
    ApplyShields(hit, factor, removeSkill);
    hit.m_fDamage *= factor;
    // The attacker's temporary ratio is read and set back to 1 in one step, so it counts for a
    // single hit. A miss has returned earlier and leaves it for the next one.
    if (hit.m_hAttackerData)
        hit.m_fDamage *= std::exchange(hit.m_hAttackerData->PLAYING_DATA.m_fTemporaryDamageRatio, 1);

    // Kept apart because CreditDamage may cut the hit down to a boss's remaining health. A boss
    // with 100 left that takes 250 is credited and labelled with 100, yet has to lose all 250 to
    // fall below zero and die.
    const float damage = hit.m_fDamage;
    ShowHitAnimation();
    const float credit = CreditDamage(hit);
    LosePoints(damage);
    ShowDamageLabel(hit);
    UpdateProgressBars();

    if (Playing().m_fHP < 0) {
        // The killer's rewards are paid before SetDie runs, whatever that decides.
        ApplyKillTatics(hit);
        SetDie(true);
    }
    // Asked again because SetDie can leave the unit alive; a dead one no longer reacts with its
    // shield.
    if (!m_CharacterData->IsDead()) ApplyShieldReaction(hit, shield, fullDamage);
    return credit;
}

void CharacterAnimator::AddCreaturePoints(const DamageProcessor& hit, float gaugePoints) const {
    // Seen from the unit being hit, the target team is the attacker's side. A ratio of 1 gives it
    // 50 points, and hits of a dragon skill give it none.
    if (!hit.m_bDragonSkill) AddToCreatureGauge(GetTargetTeam(), hit.m_fDragonPointRatio * kAttackGaugePoints);
    AddToCreatureGauge(GetTeam(), gaugePoints);
}

void CharacterAnimator::ApplyShields(DamageProcessor& hit, float factor, bool removeSkill) {
    // Read before RemoveShield, since the check for empty damage below still has to know whether a
    // shield was up.
    const bool shielded = Playing().m_bShield;
    if (shielded) hit.m_fDamage *= Playing().m_fShieldValue;
    if (removeSkill) RemoveShield();

    const Ref<CharacterTeamManager> team = GetTeam();
    // The team's shield comes on top of the unit's own: 1000 through a shield value of 0.3 is 300,
    // and then 240, or 150 for follow-up and rain shots.
    if (team && team->IsGlobalShield()) hit.m_fDamage *= hit.m_bExtraHit || hit.m_bRainShot ? 0.5f : 0.8f;
    if (team && team->IsArthurShield()) {
        hit.m_fDamage = 0;
    } else if (!shielded && (factor <= 0 || hit.m_fDamage <= 0)) {
        // Not an error: a scarecrow's counter, or a blow that Garrick's partner stops, comes to nothing.
        Log::Warning("Damage is Empty!");
    }
}

float CharacterAnimator::CreditDamage(DamageProcessor& hit) const {
    // Attackers without a positive SID have no hero record to credit, so their damage counts on
    // the field but is not added up.
    if (!hit.m_hAttackerData || hit.m_hAttackerData->BASE_DATA.SID < 1) return 0;
    const int64_t sid = hit.m_hAttackerData->BASE_DATA.SID;
    const Shared<CHeroData> hero = hit.m_hAttackerData->PLAYING_DATA.GetHeroData(sid);
    if (!hero) {
        Log::Error("Hero Not Found! - {}", sid);
        return 0;
    }
    if (Base().IsBoss()) hit.m_fDamage = std::min(hit.m_fDamage, std::max(Playing().m_fHP, 0.0f));
    hero->GAMERESULT_DAMAGE += hit.m_fDamage;
    return hit.m_fDamage;
}

// The barrier takes the whole of the hit that breaks it.
void CharacterAnimator::LosePoints(float damage) {
    if (Playing().m_fTP <= 0) {
        Playing().m_fHP -= damage;
        return;
    }
    Playing().m_fTP -= damage;
    if (Playing().m_fTP >= 0) return;
    Playing().m_fTP = 0;
    // ShowSoul uses the team without checking it, so the check has to stay here.
    if (GetTeam()) ShowSoul();
}

void CharacterAnimator::ApplyKillTatics(const DamageProcessor& hit) {
    const Ref<CharacterAnimator> killer = ActorOf(hit.m_hAttackerData);
    if (!killer || !hit.m_hTargetData) return;
    const TaticsCalculator& tactics = killer->Base().m_hTaticsCalculator;
    if (const TaticsEffect* tactic = tactics.GetTaticsEffect(eTaticsType::GaugeOnKill)) {
        // Called on the fallen unit, so the label rises over it, while the points go to the
        // killer.
        ShowTextLabel(TaticsLabel::kGaugeUp);
        killer->IncreaseSP(tactic->RATIO_INT());
    }
    if (const TaticsEffect* tactic = tactics.GetTaticsEffect(eTaticsType::HealOnKill)) {
        ShowTextLabel(TaticsLabel::kHeal);
        killer->Hilling_Percent(tactic->RATIO_PERCENT());
    }
}

void CharacterAnimator::ApplyShieldReaction(const DamageProcessor& hit, eShieldType type, float fullDamage) {
    // The green shield's gain needs no attacker, so it comes before the check; the golden and red
    // shields act on the attacker and do nothing without one.
    if (type == eShieldType::Green) IncreaseSP(kGreenShieldGain);
    const Ref<CharacterAnimator> attacker = ActorOf(hit.m_hAttackerData);
    if (!attacker) return;
    if (type == eShieldType::Golden) attacker->DecreaseSP(kGoldenShieldDrain);
    if (type != eShieldType::Red) return;

    const Shared<DamageProcessor> reflection = hit.CloneReversed();
    // The returned hit must not fill skill gauges as an ordinary blow would.
    reflection->m_fSkillPointFromAttack = reflection->m_fSkillPointFromDamage = 0;
    reflection->m_fDamage = fullDamage * kRedShieldShare;
    // Returns of 1 or less are dropped: a hit of 3 would send back 0.9. Passing false keeps the
    // return from using up the attacker's own shield or invisibility.
    if (reflection->m_fDamage > 1) attacker->DecreaseHP(reflection, 1, kHitGaugePoints, false);
}

void CharacterAnimator::IncreaseHP(float amount) {
    if (m_CharacterData->IsDead()) return;
    ShowExtraEffectAnimation_Bottom("Hilling", true)->GetNode().SetScale(2);
    // Health stops at the maximum, but the label shows the whole amount: 100 healed at 950 of 1000
    // gives 1000 and a label of 100.
    Playing().m_fHP = std::min(Playing().m_fHP + amount, static_cast<float>(Base().MaxHP()));
    ShowHillingLabel(amount);
    UpdateProgressBars();
}

void CharacterAnimator::Hilling_Percent(float percent) {
    IncreaseHP(percent / 100 * static_cast<float>(Base().MaxHP()));
}

void CharacterAnimator::MaxHP() {
    // Asks only for what is missing, so the label shows the real gain: 600 at 400 of 1000.
    IncreaseHP(static_cast<float>(Base().MaxHP()) - Playing().m_fHP);
}

void CharacterAnimator::IncreaseHPToList(const std::vector<Unit>& units, float percent) {
    for (const Unit& unit : units) {
        // The units themselves must not be null; one without a figure is passed over. The label
        // afterwards appears once, over the unit that gives the healing.
        if (unit->ANIMATOR()) unit->ANIMATOR()->Hilling_Percent(percent);
    }
    ShowTextLabel(TaticsLabel::kHeal);
}

// Changes the gauge without effect or label and does not ask whether the unit is dead; callers
// that care, such as IncreaseSP, check first.
void CharacterAnimator::AddSkillPoint(const Unit& unit, float points) {
    if (!unit) return;
    unit->PLAYING_DATA.SetSP_POINT(unit->PLAYING_DATA.SP_POINT() + points);
    if (unit->ANIMATOR()) unit->ANIMATOR()->UpdateProgressBars();
}

void CharacterAnimator::IncreaseSP(float points) {
    if (m_CharacterData->IsDead()) return;
    ShowIncreaseSPEffect();
    AddSkillPoint(m_CharacterData, points);
    ShowSPLabel(points);
}

void CharacterAnimator::DecreaseSP(float points) {
    ShowFeetEffect("EMP", {0, 55}, 2, [this, points] {
        AddSkillPoint(m_CharacterData, -points);
        ShowSPLabel(-points);
    });
}

void CharacterAnimator::ResetSkillPoint() {
    Playing().SetSP_POINT(0);
    UpdateProgressBars();
}

void CharacterAnimator::SetFury(float points) {
    IncreaseSP(points);
    // Points saved up by SetFury_Reserv are dropped, even when a dead unit gained nothing above,
    // so they are not carried into a later turn.
    m_fAddSP_Reserve = 0;
}

void CharacterAnimator::DecreaseSPToTargetTeam(float points, int chance) {
    for (const Ref<CharacterAnimator>& foe : PickFoes(chance)) foe->DecreaseSP(points);
}

std::vector<Ref<CharacterAnimator>> CharacterAnimator::PickFoes(int chance) const {
    std::vector<Ref<CharacterAnimator>> picked;
    if (!GetTargetTeam()) return picked;
    for (const auto& foe : GetTargetTeam()->GetLiveActors()) {
        // Each opponent has its own roll, so a chance of 50 against four may pick anyone from none
        // to all four. Picking finishes before the caller acts, so its effects cannot disturb the
        // loop over the team.
        if (Random::Game().Range(0, 100) < chance) picked.push_back(foe);
    }
    return picked;
}
