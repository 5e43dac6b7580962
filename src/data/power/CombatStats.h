#pragma once

/// The nine stats that heroes, items and enchants have in common, and the sums that are formed from them.
struct CombatStats {
    using Member = float CombatStats::*;

    float fAttackNormal = 0;
    float fAttackSkill = 0;
    float fAttackMagic = 0;
    float fDefenceNormal = 0;
    float fDefenceSkill = 0;
    float fDefenceMagic = 0;
    float fCritical = 0;
    float fSpeed = 0;
    float fEnergy = 0;

    void ClearStats() { *this = {}; }
    /// A number that names no stat adds nothing.
    void AddStat(int statType, float amount);
    void AddStats(const CombatStats& other);
    void ScaleStats(float factor);

    float AttackSum() const { return fAttackNormal + fAttackSkill + fAttackMagic + fCritical; }
    float DefenceSum() const { return fDefenceNormal + fDefenceSkill + fDefenceMagic + fSpeed; }
    float WeightedPower() const;
};
