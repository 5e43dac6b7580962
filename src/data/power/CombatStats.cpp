/*
 * Adds, scales and weighs the nine stats, mostly through one table of member pointers that ties a
 * stat's number to its field.
 */
#include "data/power/CombatStats.h"

#include <array>

namespace {

// In the order of eStatType, from 1.
constexpr std::array<CombatStats::Member, 9> kStats = {
    &CombatStats::fAttackNormal, &CombatStats::fAttackSkill,  &CombatStats::fDefenceNormal,
    &CombatStats::fDefenceSkill, &CombatStats::fDefenceMagic, &CombatStats::fSpeed,
    &CombatStats::fEnergy,       &CombatStats::fCritical,     &CombatStats::fAttackMagic,
};

}  // namespace

void CombatStats::AddStat(int statType, float amount) {
    // Stat 9 is entry 8, fAttackMagic; 0 and 10 lie outside and change nothing.
    if (statType >= 1 && statType <= std::ssize(kStats)) this->*kStats[statType - 1] += amount;
}

void CombatStats::AddStats(const CombatStats& other) {
    for (const Member stat : kStats) this->*stat += other.*stat;
}

void CombatStats::ScaleStats(float factor) {
    for (const Member stat : kStats) this->*stat *= factor;
}

// The smaller the divisor, the more a point is worth: 9 critical give 10, while 80 energy give 1.
float CombatStats::WeightedPower() const {
    return fAttackNormal / 7.5f + fAttackSkill / 7 + fAttackMagic / 6 + fDefenceNormal / 6.5f + fDefenceSkill / 6.5f +
           fDefenceMagic / 5 + fCritical / 0.9f + fSpeed + fEnergy / 80;
}
