/*
 * Gathers option values into named sums, then turns them into stat raises and a power factor. A
 * table maps each option code to the sums it feeds, so a combined option is spread over the single
 * stats as it is added. Applying therefore needs only the nine single sums. All options must be in
 * before either result is taken, since both read the sums as they stand.
 */
#include "data/power/SpecialOptions.h"

#include "data/power/CombatStats.h"

#include <map>
#include <vector>

namespace {

using Sums = std::vector<float SpecialOptions::*>;

const std::map<eSpecialOptionCode, Sums>& SumsByOption() {
    using enum eSpecialOptionCode;
    using S = SpecialOptions;
    // Built once, on the first call. A combined option lists its own sum and those of the stats it
    // covers: AllAttack with 5 adds 5 to Special_AllAttack and to each of the three attack sums. A
    // new combined option has to name every stat it raises, or that stat gets no share.
    static const std::map<eSpecialOptionCode, Sums> sums = {
        {NormalDefence, {&S::Special_DefenceNormal}},
        {SkillDefence, {&S::Special_DefenceSkill}},
        {MagicDefence, {&S::Special_DefenceMagic}},
        {NormalAttack, {&S::Special_AttackNormal}},
        {SkillAttack, {&S::Special_AttackSkill}},
        {MagicAttack, {&S::Special_AttackMagic}},
        {Energy, {&S::Special_Energy}},
        {Speed, {&S::Special_Speed}},
        {Critical, {&S::Special_Critical}},
        {AllDefence,
         {&S::Special_AllDefence, &S::Special_DefenceNormal, &S::Special_DefenceSkill, &S::Special_DefenceMagic}},
        {AllAttack,
         {&S::Special_AllAttack, &S::Special_AttackNormal, &S::Special_AttackSkill, &S::Special_AttackMagic}},
        {AllAbility,
         {&S::Special_AllAbility, &S::Special_DefenceNormal, &S::Special_DefenceSkill, &S::Special_DefenceMagic,
          &S::Special_AttackNormal, &S::Special_AttackSkill, &S::Special_AttackMagic, &S::Special_Energy,
          &S::Special_Speed, &S::Special_Critical}},
        {BaseSP, {&S::Special_BaseSP}},
        {AttackToSP, {&S::Special_AttackToSP}},
        {HitToSP, {&S::Special_HitToSP}},
        {AttackToEnergy, {&S::Special_AttackToEnergy}},
        {Stun, {&S::Special_Stun}},
        {FireSkill, {&S::Special_FireSkill}},
        {CriticalDamage, {&S::Special_CriticalDamage}},
        {ClosedDamage, {&S::Special_ClosedDamage}},
        {LongDamage, {&S::Special_LongDistDamage}},
        {AntiAbnormalCondition, {&S::Special_AntiAbnormalCondition}},
        {DecreaseDamage, {&S::Special_DecreaseDamage}},
        {AllDamage, {&S::Special_AllDamage}},
        {NormalAbility, {&S::Special_DefenceNormal, &S::Special_AttackNormal}},
        {SkillAbility, {&S::Special_DefenceSkill, &S::Special_AttackSkill}},
        {MagicAbility, {&S::Special_DefenceMagic, &S::Special_AttackMagic}},
    };
    return sums;
}

// Raises the stat by a share of itself: 200 with 15 percent becomes 200 + 15 * 2 = 230. Regrouping
// the arithmetic can change the last digits.
void AddPercent(float& stat, float percent) {
    stat += percent * (stat / 100);
}

}  // namespace

void SpecialOptions::AddSpecialOption(eSpecialOptionCode option, float value) {
    const auto found = SumsByOption().find(option);
    // The int overload casts any number to the enum, so codes without an entry do arrive here.
    if (found == SumsByOption().end()) return;
    for (const auto sum : found->second) this->*sum += value;
}

// Works on the stats as they are now, so whatever is added to them afterwards gets no percentage.
// The All sums are left out because adding them would count their shares twice.
void SpecialOptions::ApplyStatOptions(CombatStats& stats) const {
    AddPercent(stats.fDefenceNormal, Special_DefenceNormal);
    AddPercent(stats.fDefenceSkill, Special_DefenceSkill);
    AddPercent(stats.fDefenceMagic, Special_DefenceMagic);
    AddPercent(stats.fAttackNormal, Special_AttackNormal);
    AddPercent(stats.fAttackSkill, Special_AttackSkill);
    AddPercent(stats.fAttackMagic, Special_AttackMagic);
    AddPercent(stats.fEnergy, Special_Energy);
    AddPercent(stats.fSpeed, Special_Speed);
    AddPercent(stats.fCritical, Special_Critical);
}

// Each option is weighted by its divisor: BaseSP 30, Stun 40 and CriticalDamage 10 give 2 + 2 + 1
// = 5 percent, a factor of 1.05. HitToSP, AttackToEnergy and FireSkill do not enter, and with no
// options the factor is 1.
float SpecialOptions::OptionMultiplier() const {
    const float percent = Special_BaseSP / 15 + Special_AttackToSP / 10 + Special_Stun / 20 +
                          Special_ClosedDamage / 10 + Special_LongDistDamage / 10 + Special_CriticalDamage / 10 +
                          Special_AllDamage / 10 + Special_DecreaseDamage / 10 + Special_AntiAbnormalCondition / 10;
    return percent * 0.01f + 1;
}
