#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/skills/SkillAudioClip.h"
#include "battle/units/skills/SkillController.h"

namespace {

template <typename Effect>
void ForEachLiving(const CharacterTeamManager& team, Effect effect) {
    for (const Unit& unit : team.GetCharacterList()) {
        if (unit->ANIMATOR()) effect(*unit->ANIMATOR());
    }
}

}  // namespace

void SkillController::FireSoulSkill(const Unit& attacker, const Unit& target) {
    if (!attacker || !attacker->ANIMATOR() || !target || !target->ANIMATOR()) return;
    m_Damage = MakeShared<DamageProcessor>();
    m_Damage->m_bDragonSkill = m_Damage->m_bExtraHit = m_Damage->m_bIgnoreMiss = true;
    m_Damage->SetCharacter(attacker, target);
    m_Target = target->ANIMATOR();

    constexpr float kWholeGauge = CharacterData_Playing::kFullSP;
    switch (attacker->BASE_DATA.Code) {
        case HeroCodes::kGarrick: return OwnTeam().SetShieldAll();
        case HeroCodes::kKestrel: return ForEachLiving(OwnTeam(), [](auto& ally) { ally.IncreaseSP(kWholeGauge); });
        case HeroCodes::kBrunna: return ForEachLiving(EnemyTeam(), [](auto& foe) { foe.SetStun(true, false); });
        case HeroCodes::kRowan: return SoulSkill1004(attacker, target);
        case HeroCodes::kFenna: return SoulSkill2000(attacker, target);
        case HeroCodes::kNeve:
            return ForEachLiving(EnemyTeam(),
                                 [](auto& foe) { foe.SetIce(true, true, true, CharacterAnimator::kNormalIce); });
        case HeroCodes::kAshka: return SetInfernoSkill({0, eSkillType::Inferno, 35});
        case HeroCodes::kPascal: return ForEachLiving(EnemyTeam(), [](auto& foe) { foe.DecreaseSP(kWholeGauge); });
        case HeroCodes::kMirabel: return ForEachLiving(OwnTeam(), [](auto& ally) { ally.MaxHP(); });
        case HeroCodes::kCorvin: return EnemyTeam().RivialCharacter(20);
        case HeroCodes::kNettie: return EnemyTeam().SetPoison(42, m_Damage);
        default: return;
    }
}

void SkillController::SoulSkill1004(const Unit& attacker, const Unit& target) {
    SkillAudioClip::Play(SkillAudioClip::m_BigSword);
    DropBigSword([this, attacker, target] {
        if (!attacker->IsValidate()) return;
        m_Damage->SetCharacter(attacker, target);
        EnemyTeam().AttackToAllArea(target, m_Damage, 1, eSkillType::BigSword, true);
        m_Parent->OnCompleteHit();
    });
}

void SkillController::SoulSkill2000(const Unit& attacker, const Unit& target) {
    attacker->PLAYING_DATA.SetTARGET(target);
    ResetRainShot();
    StartRoutine(&SkillController::RainShotProcess, 10);
}
