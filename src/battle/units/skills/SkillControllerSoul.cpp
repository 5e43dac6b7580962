/*
 * Carries out a hero's soul skill, picked by the attacker's hero code. FireSoulSkill prepares the
 * shared m_Damage and m_Target and then hands over to one SoulSkill method, so those methods rely
 * on it having run first. Several act directly on the live actors of a team, while the sword
 * finishes in a callback and the arrow rain in a routine.
 */
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/skills/SkillAudioClip.h"
#include "battle/units/skills/SkillController.h"

namespace {

constexpr int kRainArrows = 10;
constexpr float kInfernoPercent = 35;
constexpr int kRevivalPercent = 20;
constexpr float kPoisonPercent = 42;

}  // namespace

void SkillController::FireSoulSkill(const Unit& attacker, const Unit& target) {
    if (!attacker || !attacker->ANIMATOR() || !target || !target->ANIMATOR()) return;
    // A new processor for each firing leaves one that an earlier skill handed on, as SoulSkill3002
    // does, untouched.
    m_Damage = MakeShared<DamageProcessor>();
    m_Damage->m_bDragonSkill = m_Damage->m_bExtraHit = m_Damage->m_bIgnoreMiss = true;
    m_Damage->SetCharacter(attacker, target);
    m_Target = target->ANIMATOR();

    switch (attacker->BASE_DATA.Code) {
        case HeroCodes::kGarrick: return SoulSkill1000();
        case HeroCodes::kKestrel: return SoulSkill1001();
        case HeroCodes::kBrunna: return SoulSkill1002();
        case HeroCodes::kRowan: return SoulSkill1004(attacker, target);
        case HeroCodes::kFenna: return SoulSkill2000(attacker, target);
        case HeroCodes::kNeve: return SoulSkill2001();
        case HeroCodes::kAshka: return SoulSkill2002();
        case HeroCodes::kPascal: return SoulSkill2003();
        case HeroCodes::kMirabel: return SoulSkill3000();
        case HeroCodes::kCorvin: return SoulSkill3001();
        case HeroCodes::kNettie: return SoulSkill3002();
        // A hero without a case fires nothing, though m_Damage and m_Target have been replaced by
        // then.
        default: return;
    }
}

void SkillController::SoulSkill1000() {
    OwnTeam().SetShieldAll();
}

void SkillController::SoulSkill1001() {
    for (const auto& ally : OwnTeam().GetLiveActors()) ally->IncreaseSP(CharacterData_Playing::kFullSP);
}

void SkillController::SoulSkill1002() {
    for (const auto& foe : EnemyTeam().GetLiveActors()) foe->SetStun(true, false);
}

void SkillController::SoulSkill1004(const Unit& attacker, const Unit& target) {
    SkillAudioClip::Play(SkillAudioClip::m_BigSword);
    // Attacker and target are captured by value because the parameters are references, which may
    // not outlive this call.
    DropBigSword([this, attacker, target] {
        if (!attacker->IsValidate()) return;
        // m_Damage is read through this when the callback runs and may by then stem from a later
        // firing, so the pair is set again.
        m_Damage->SetCharacter(attacker, target);
        EnemyTeam().AttackToAllArea(target, m_Damage, 1, eSkillType::BigSword, true);
        m_Parent->OnCompleteHit();
    });
}

void SkillController::SoulSkill2000(const Unit& attacker, const Unit& target) {
    // The target is stored and the rain reset before the routine starts, so that its first step
    // finds both done.
    attacker->PLAYING_DATA.SetTARGET(target);
    ResetRainShot();
    StartRoutine(&SkillController::RainShotProcess, kRainArrows);
}

void SkillController::SoulSkill2001() {
    for (const auto& foe : EnemyTeam().GetLiveActors()) foe->SetIce(true, true, true, CharacterAnimator::kNormalIce);
}

void SkillController::SoulSkill2002() {
    SetInfernoSkill({0, eSkillType::Inferno, kInfernoPercent});
}

void SkillController::SoulSkill2003() {
    for (const auto& foe : EnemyTeam().GetLiveActors()) foe->DecreaseSP(CharacterData_Playing::kFullSP);
}

void SkillController::SoulSkill3000() {
    for (const auto& ally : OwnTeam().GetLiveActors()) ally->MaxHP();
}

void SkillController::SoulSkill3001() {
    // A team revives one of its opponents.
    EnemyTeam().RivialCharacter(kRevivalPercent);
}

void SkillController::SoulSkill3002() {
    // The processor travels with the poison, so it must already name this attacker.
    EnemyTeam().SetPoison(kPoisonPercent, m_Damage);
}
