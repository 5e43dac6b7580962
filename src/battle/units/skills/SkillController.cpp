/*
 * Turns a unit's skill list into effects and strikes on the field. FireSkillList stores the
 * target's figure and the hit in hand in m_Target and m_Damage, which the later steps read, so it
 * has to run before them. A boss draws a fresh list first. Each skill then passes through three
 * dispatchers, for the target, the enemy team and the unit's own side, and a kind is handled by at
 * most one of them. A first-slot skill ends with a plain strike, which for the big sword waits for
 * its clip.
 */
#include "battle/units/skills/SkillController.h"

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/skills/SkillAudioClip.h"
#include "engine/core/Random.h"
#include "engine/layout/Binder.h"

REGISTER_COMPONENT(SkillController);

namespace {

using enum eSkillType;

constexpr int kKestrelRoundsPerTurn = 6;
constexpr int kBossSkillCount = 3;

/// The last is drawn twice as often, and is a rain of poison for Maelstrom.
constexpr SkillData kBossSkills[] = {
    {1, Blizzard, 35},        {1, EMP, 35},       {1, Invisible, 35},  {1, DeathSummon, 10},
    {1, RainShot, 12},        {1, Shield, 100},   {1, Inferno, 35},    {1, Snipe, 300},
    {1, Lightning, 1},        {1, PlantBomb, 10}, {1, LastSnipe, 250}, {1, Poison, 80},
    {1, AphroditeShield, 20}, {1, Throw, 10},     {1, LockSkill, 30},  {1, Chaos, 50},
};

// Rows count from 1: a roll of 250 gives row 2, EMP. Rolls from 1600 up all land on row 16, Chaos,
// because the row is capped at the size of the table, so moving the last entry changes which skill
// gets the double chance.
SkillData DrawBossSkill(int bossCode) {
    const int row = std::min(Random::Game().Range(100, 1800) / 100, Count(kBossSkills));
    const SkillData skill = kBossSkills[row - 1];
    return skill.SKILL_TYPE == Chaos && bossCode == HeroCodes::kMaelstrom ? SkillData{1, PoisonRain, 10} : skill;
}

const char* SoundOf(eSkillType type) {
    switch (type) {
        case BigSword: return SkillAudioClip::m_BigSword;
        case MultiShot: return SkillAudioClip::m_MultiShot;
        case Shield:
        case RedShield:
        case GoldenShield:
        case GreenShield: return SkillAudioClip::m_Shield;
        case Hilling:
        case Hilling_Self: return SkillAudioClip::m_Hilling;
        case Ice: return SkillAudioClip::m_Ice;
        case Stun: return SkillAudioClip::m_Stun;
        case Inferno: return SkillAudioClip::m_Inferno;
        case Poison: return SkillAudioClip::m_Poison;
        case Stun_Hammer: return SkillAudioClip::m_Stun_Hammer;
        case CheerUp: return SkillAudioClip::m_CheerUp;
        case RainShot: return SkillAudioClip::m_RainShot;
        case Blizzard:
        case FronzenWorld: return SkillAudioClip::m_Blizzard;
        case EMP: return SkillAudioClip::m_EMP;
        case Snipe:
        case PsionicStorm: return SkillAudioClip::m_Snipe;
        case PlantBomb: return SkillAudioClip::m_PlantBomb;
        case Restoration:
        case Invisible:
        case GhostInvisible: return SkillAudioClip::m_Restoration;
        case PoisonRain: return SkillAudioClip::m_PoisonRain;
        case MesureRadicale: return SkillAudioClip::m_MesureRadicale;
        // DeathSummon has no case above because its own method plays the clip; adding one would
        // sound it twice.
        default: return "";
    }
}

}  // namespace

void SkillController::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Parent);
}

// Needs a unit that already belongs to a team, since the reference is taken straight from it.
CharacterTeamManager& SkillController::OwnTeam() const {
    return *m_Parent->GetTeam();
}

CharacterTeamManager& SkillController::EnemyTeam() const {
    return *m_Parent->GetTargetTeam();
}

void SkillController::FireSkillList(const Unit& target, const Shared<DamageProcessor>& hit) {
    m_Target = target->ANIMATOR();
    m_Damage = hit;
    // Has to come before the list is copied below, so that a boss fires what it has just drawn.
    CheckBossSkill();
    // The count rises before any skill runs, so Multishot sees 1 on the first round. Rounds one to
    // six fire; the seventh returns here without even a plain strike.
    if (m_Parent->IsRollans() && ++m_Parent->m_nAttackCountCurrentTurn > kKestrelRoundsPerTurn) return;

    // A copy, so that the loop stays valid even if the unit's own list changes while its skills
    // run.
    const std::vector<SkillData> skills = m_Parent->CHAR_DATA()->BASE_DATA.m_SkillList;
    if (skills.empty()) NormalHit(1);
    for (const SkillData& skill : skills) FireSkill(skill);
}

// Replaces the list at each call. The draws are independent, so one kind can come up twice. Every
// row is in the first slot and none is BigSword, so each of the three skills also brings a plain
// strike.
void SkillController::CheckBossSkill() {
    CharacterData_Base& unit = m_Parent->CHAR_DATA()->BASE_DATA;
    if (!unit.IsBoss()) return;
    unit.m_SkillList.clear();
    for (int i = 0; i < kBossSkillCount; ++i) unit.m_SkillList.push_back(DrawBossSkill(unit.Code));
}

void SkillController::FireSkill(const SkillData& skill) {
    SkillAudioClip::Play(SoundOf(skill.SKILL_TYPE));
    // The effects come before the closing strike, so a miss cleared by SpeedAttack or a hit
    // recalculated by CriticalAttack is already in m_Damage when the blow lands. A kind that none
    // of the three knows still strikes from the first slot.
    FireAtTarget(skill);
    FireAtEnemyTeam(skill);
    FireAtOwnSide(skill);
    // The big sword strikes when it has fallen.
    if (skill.m_nSkillSlot == 1 && skill.SKILL_TYPE != BigSword) NormalHit(1);
}

void SkillController::FireAtTarget(const SkillData& skill) {
    const float value = skill.m_fSkillValue;
    switch (skill.SKILL_TYPE) {
        case BigSword: return DropBigSword([this, value] { OnBigSwordHit(value); });
        case MultiShot: return Multishot(ToInt32(value));
        case Ice: return m_Target->SetIce(true, true, !m_Parent->IsURFrost(), IceType());
        case Stun: return m_Target->SetStun(true, true);
        case Snipe:
        case PsionicStorm: return StartSnipe(value);
        case PlantBomb: return m_Target->PlantBomb(true, m_Damage, true);
        case SP_Down: return m_Target->DecreaseSP(value);
        case Throw: return m_Target->ThrowCharacter();
        case SpeedAttack: m_Damage->m_bMiss = false; return;
        case CriticalAttack:
            m_Damage->m_bCritical = true;
            m_Damage->CalcDamage();
            return;
        default: return;
    }
}

void SkillController::FireAtEnemyTeam(const SkillData& skill) {
    const float value = skill.m_fSkillValue;
    switch (skill.SKILL_TYPE) {
        case Inferno: return SetInfernoSkill(skill);
        case Poison: return EnemyTeam().SetPoison(value, m_Damage);
        case Stun_Hammer: return StunHammer(value);
        case RainShot: return StartRainShot(ToInt32(value));
        case LastSnipe: return SnipeLast(value);
        case EMP: return EnemyTeam().SetEMP(value);
        case PoisonRain:
            // For an IsURKaron unit, a value of 10 becomes 15.
            return EnemyTeam().SetPoisonRain(value + (m_Parent->IsURKaron() ? 5 : 0), m_Parent->IsURKaron());
        case Lightning: EnemyTeam().SetItem_Lightning(); return;
        // The value is a percentage: 50 spreads half the hit, and Chaos goes along with it.
        case Chaos: return Splash(value * 0.01f, Chaos);
        case GodOfDestruction: return EnemyTeam().SetRemoveAllShield();
        case Blizzard: EnemyTeam().SetItem_Ice(value, CharacterAnimator::kNormalIce); return Splash(kLightSplash);
        // The skill's own value is not used here: the ice gets a fixed 70, and the splash is 1.4
        // times the hit against 0.2 for Blizzard.
        case FronzenWorld: EnemyTeam().SetItem_Ice(70, CharacterAnimator::kStrongIce); return Splash(1.4f);
        case LockSkill: EnemyTeam().SetLockSkill(value, m_Target->CHAR_DATA()); return Splash(kLightSplash);
        default: return;
    }
}

void SkillController::FireAtOwnSide(const SkillData& skill) {
    const float value = skill.m_fSkillValue;
    switch (skill.SKILL_TYPE) {
        case Shield: return m_Parent->SetShield(true, true, value, eShieldType::White);
        case RedShield: return m_Parent->SetShield(true, true, value, eShieldType::Red);
        case GoldenShield: return m_Parent->SetShield(true, true, value, eShieldType::Golden);
        case GreenShield: return m_Parent->SetShield(true, true, value, eShieldType::Green);
        case Hilling_Self: return m_Parent->Hilling_Percent(value);
        case SP_Up: return m_Parent->IncreaseSP(std::trunc(value));
        case Invisible: return m_Parent->SetInvisible(true);
        case Hilling: return OwnTeam().SetItem_Hilling(value);
        case DotHilling: return OwnTeam().SetHilling_Dot(value * 0.01f, kLastingTicks);
        case CheerUp: return OwnTeam().SetItem_Fury(value);
        case AphroditeShield: return OwnTeam().SetGlobalShield();
        case MesureRadicale: return GiveBlood(value);
        case eSkillType::DeathSummon: DeathSummon(value); return;
        case eSkillType::Restoration: Restoration(); return OwnTeam().SetItem_Hilling(value);
        case GhostInvisible:
            for (const Unit& ally : OwnTeam().GetRandomCharacterList(1)) ally->ANIMATOR()->SetInvisible(true);
            return;
        default: return;
    }
}

// Unlike SetSkillDamage, this also tells the unit that its hit is complete.
void SkillController::NormalHit(float ratio) {
    StrikeTarget(ratio);
    m_Parent->OnCompleteHit();
}

void SkillController::SetSkillDamage() {
    StrikeTarget(2);
}

// Scales the hit in hand itself, so whatever reads m_Damage afterwards sees the result: a hit of
// 100 struck at 2 stays at 200. At a ratio of 1 nothing changes, so plain strikes in a row start
// from the same figure.
void SkillController::StrikeTarget(float ratio) {
    m_Damage->m_fDamage *= ratio;
    m_Damage->SetIS_SKILL(true);
    // A copy, so that a shield which takes one skill's blow does not weaken the next skill's as well.
    if (m_Target) m_Target->DecreaseHP(m_Damage->Clone(), 1, CharacterAnimator::kHitGaugePoints, true);
}

void SkillController::Splash(float ratio, eSkillType addedSkill) {
    EnemyTeam().AttackToAllArea(m_Target->CHAR_DATA(), m_Damage, ratio, addedSkill, false);
}

// Also sets the ice of the partner's opening move, so the kind follows the unit that acts and not
// its partner.
int SkillController::IceType() const {
    return m_Parent->IsURFrost() ? CharacterAnimator::kStrongIce : CharacterAnimator::kNormalIce;
}
