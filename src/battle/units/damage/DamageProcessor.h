#pragma once

#include <memory>

#include "battle/units/record/CharacterData.h"

class WeaponObject;

/// One blow: whether it lands, how hard, and what it sets off. Always made with `MakeShared`.
class DamageProcessor : public std::enable_shared_from_this<DamageProcessor> {
public:
    /// Multiplies every blow; it grows as a battle drags on.
    static inline float DAMAGE_RATIO = 1;

    Unit m_hAttackerData;
    Unit m_hTargetData;
    Ref<WeaponObject> m_hWeaponObject;

    float m_fDamage = 0;
    float m_fSkillPointFromDamage = 0;
    float m_fSkillPointFromAttack = 0;
    /// Scales the points that the attacker's creature gauge gains.
    float m_fDragonPointRatio = 1;
    /// A special shot's percentage on top of the critical multiplier.
    float m_nAdditionalCritical = 0;
    float m_fCriticalDamageRatio = 0;

    bool m_bMiss = false;
    bool m_bCritical = false;
    bool m_bSkill = false;
    /// Whether a full gauge makes this a skill attack.
    bool m_bCheckSkill = true;
    bool m_bIgnoreMiss = false;
    /// A counter, follow-up, splash or tick: it fills no gauge and sets off next to nothing.
    bool m_bExtraHit = false;
    bool m_bRainShot = false;
    bool m_bDragonSkill = false;

    // The procs that fired
    bool m_bDecreaseDamage = false;
    bool m_bCriticalOver = false;
    bool m_bAddSkillPoint = false;
    bool m_bCountAttack = false;
    bool m_bCountHP = false;
    bool m_bMissingAttack = false;
    bool m_bIgnoreArmor = false;

    /// Resolves the blow between these two.
    void SetCharacter(const Unit& attacker, const Unit& target);
    /// Carries the resolved blow out: fires the attacker's skills, or hurts the target.
    void Act(float damageRatio);
    /// Resolves a copy afresh, as an extra hit.
    void ReCalc();
    Shared<DamageProcessor> Clone() const { return MakeShared<DamageProcessor>(*this); }
    /// A copy resolved afresh against another target.
    Shared<DamageProcessor> CloneAgainst(const Unit& target) const;
    /// A copy in which the two units have changed places, not yet resolved.
    Shared<DamageProcessor> CloneReversed() const;

    void CalcDamage();
    /// The damage of lightning, which has no attacker.
    void CalcSimpleSkillDamage(float skillAttack, const Unit& target, bool doubled);
    static bool CalcRatio(float percent);
    void SetIS_SKILL(bool skill) { m_bSkill = skill; }

private:
    /// The damage of the three kinds of attack.
    struct Channels {
        float normal = 0;
        float skill = 0;
        float magic = 0;
    };

    Shared<DamageProcessor> Self() { return Shared<DamageProcessor>(shared_from_this()); }
    bool HasBothActors() const;

    void CheckSkillPoint();
    void CalcMiss();
    bool RollMiss() const;
    void TryFollowUp();
    void ApplyDodgeTatics() const;
    void CalcCritical();
    void CalcSkillPointFromDamage();
    void CalcSkillPointFromAttack();

    void CheckScareCrow();
    void CheckPreOption();
    void ActSkill();
    void ActPoisonStrike();
    void CheckExtraOption() const;

    float CalcDefenceFactor();
    Channels CalcChannels();
    bool PassThroughPartner();
    void ApplyChannelTatics(Channels& damage, TaticsEffect tactics) const;
    void ApplyFateTatics(const TaticsEffect& attackerTactics) const;
    void ApplyTeamBonuses(Channels& damage) const;
    void ApplyUnitFactors();
    void RollProcs(bool passed);
    void TryCounter(bool passed);
    void TryLifeDrain();
    bool CanStrikeBack(eCharacterRange attackerRange) const;
    float StrikeBack(float factor) const;
    void ApplyLastFactors();
};
