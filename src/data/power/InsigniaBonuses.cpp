/*
 * Sums insignia percentages per stat and later multiplies them into a hero's combat stats. One
 * table ties each option code to the sum it feeds and the stat it raises, so adding and applying
 * cannot disagree. All insignias must be added before the sums are applied.
 */
#include "data/power/InsigniaBonuses.h"

#include "data/power/CombatStats.h"

namespace {

struct InsigniaTarget {
    eSpecialOptionCode option;
    float InsigniaBonuses::* bonus;
    CombatStats::Member stat;
};

using enum eSpecialOptionCode;

constexpr InsigniaTarget kTargets[] = {
    {NormalDefence, &InsigniaBonuses::fDefenceNormal_Insignia, &CombatStats::fDefenceNormal},
    {SkillDefence, &InsigniaBonuses::fDefenceSkill_Insignia, &CombatStats::fDefenceSkill},
    {MagicDefence, &InsigniaBonuses::fDefenceMagic_Insignia, &CombatStats::fDefenceMagic},
    {NormalAttack, &InsigniaBonuses::fAttackNormal_Insignia, &CombatStats::fAttackNormal},
    {SkillAttack, &InsigniaBonuses::fAttackSkill_Insignia, &CombatStats::fAttackSkill},
    {MagicAttack, &InsigniaBonuses::fAttackMagic_Insignia, &CombatStats::fAttackMagic},
    {Energy, &InsigniaBonuses::fEnergy_Insignia, &CombatStats::fEnergy},
    {Speed, &InsigniaBonuses::fSpeed_Insignia, &CombatStats::fSpeed},
    {Critical, &InsigniaBonuses::fCritical_Insignia, &CombatStats::fCritical},
};

}  // namespace

// An option without a row in the table, such as AllAttack, matches nothing and is dropped.
void InsigniaBonuses::AddInsignia(eSpecialOptionCode stat, float percent) {
    for (const InsigniaTarget& target : kTargets) {
        if (target.option == stat) this->*target.bonus += percent;
    }
}

// Percentages of one stat add up before they multiply: 10 and 5 give a factor of 1.15, not 1.155.
// A sum of 0 leaves the stat as it is, and a second call would compound the raise.
void InsigniaBonuses::ApplyInsignias(CombatStats& stats) const {
    for (const InsigniaTarget& target : kTargets) stats.*target.stat *= this->*target.bonus / 100 + 1;
}
