#pragma once

#include "data/enums/eSpecialOptionCode.h"

struct CombatStats;

/// A hero's sum of each special option, whatever granted it.
struct SpecialOptions {
    /// Percentages of the stat of the same name.
    float Special_DefenceNormal = 0;
    float Special_DefenceSkill = 0;
    float Special_DefenceMagic = 0;
    float Special_AttackNormal = 0;
    float Special_AttackSkill = 0;
    float Special_AttackMagic = 0;
    float Special_Energy = 0;
    float Special_Speed = 0;
    float Special_Critical = 0;

    /// Kept for display: their shares are already in the nine sums above.
    float Special_AllDefence = 0;
    float Special_AllAttack = 0;
    float Special_AllAbility = 0;

    /// Read by the battle.
    float Special_BaseSP = 0;
    float Special_AttackToSP = 0;
    float Special_HitToSP = 0;
    float Special_AttackToEnergy = 0;
    float Special_Stun = 0;
    float Special_FireSkill = 0;
    float Special_CriticalDamage = 0;
    float Special_ClosedDamage = 0;
    float Special_LongDistDamage = 0;
    float Special_AllDamage = 0;
    float Special_AntiAbnormalCondition = 0;
    float Special_DecreaseDamage = 0;

    /// A code that is no option adds nothing.
    void AddSpecialOption(eSpecialOptionCode option, float value);
    void AddSpecialOption(int optionCode, float value) { AddSpecialOption(eSpecialOptionCode{optionCode}, value); }

    void ApplyStatOptions(CombatStats& stats) const;
    /// The factor by which the battle options raise combat power.
    float OptionMultiplier() const;
};
