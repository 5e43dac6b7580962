/*
 * Answers skill queries on a hero row and derives battle copies with scaled stats, leaving the row
 * itself unchanged.
 */
#include "data/tables/rows/HeroCode.h"

bool HeroCode::ContainSkill(eSkillType skill) const {
    return skill == hr_skill1_e() || skill == hr_skill2_e() || skill == hr_skill3_e();
}

Shared<HeroCode> HeroCode::GetCalcStat(float statRatio, float attackRatio) const {
    const Shared<HeroCode> scaled = Clone();
    // With statRatio 1.5 and attackRatio 2, an attack of 100 becomes 300, while a defence of 100
    // becomes 150 in the second loop.
    for (const auto column : {&HeroCode::hr_attack_normal, &HeroCode::hr_attack_skill, &HeroCode::hr_attack_magic,
                              &HeroCode::hr_critical, &HeroCode::hr_speed}) {
        (*scaled).*column = Util::ToFloatText(attackRatio * (statRatio * Util::ToFloat(this->*column, -1)));
    }
    for (const auto column : {&HeroCode::hr_defence_normal, &HeroCode::hr_defence_skill, &HeroCode::hr_defence_magic,
                              &HeroCode::hr_energy}) {
        (*scaled).*column = Util::ToFloatText(statRatio * Util::ToFloat(this->*column, -1));
    }
    return scaled;
}
