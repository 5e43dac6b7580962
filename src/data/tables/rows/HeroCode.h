#pragma once

#include "data/Util.h"
#include "data/enums/eCharacterClass.h"
#include "data/enums/eCharacterPositionType.h"
#include "data/enums/eCharacterRange.h"
#include "data/enums/eCharacterType.h"
#include "data/enums/eSkillType.h"
#include "data/enums/eWeaponEffectType.h"
#include "data/power/BattleRatios.h"
#include "data/tables/LocalizedText.h"

/// A hero, leader, monster or boss as the tables describe it.
struct HeroCode : BattleRatios {
    JSON_FIELDS(Text, hr_code_sid, hr_code);
    LOCALIZED_COLUMNS(hr_name);
    LOCALIZED_COLUMNS(hr_desc);
    JSON_FIELDS(Text, hr_class, hr_type, hr_rare, hr_range, hr_position, hr_costume_max, hr_costume_enable);
    /// The code of the leader to whose team the hero belongs.
    JSON_FIELDS(Text, hr_leader);
    /// The summon weight, and whether the lists show a hero that cannot be summoned.
    JSON_FIELDS(Text, hr_ratio, hr_show);
    JSON_FIELDS(Text, hr_skill_ur, hr_skill_ur_value, hr_skill_value1_ur);
    JSON_FIELDS(Text, hr_skill1, hr_skill_value1, hr_skill2, hr_skill_value2, hr_skill3, hr_skill_value3);
    JSON_FIELDS(Text, hr_weapon, hr_weapon_level, hr_sound_attack, hr_sound_die, hr_sound_hit);
    JSON_FIELDS(Text, hr_attack_normal, hr_attack_skill, hr_attack_magic, hr_critical, hr_speed);
    JSON_FIELDS(Text, hr_defence_normal, hr_defence_skill, hr_defence_magic, hr_energy);
    /// "1" admits the hero to the matching special dungeon.
    JSON_TEXTS("0", hr_prop_sex, hr_prop_wing, hr_prop_weapon, hr_prop_animal, hr_prop_plant, hr_prop_death,
               hr_prop_naked);
    JSON_FIELDS(Text, hr_soul, hr_exchange, hr_soulskill_code, hr_soulskill_value, hr_soulskill1, hr_soulskill2);
    /// A leader's partner's code; on any other row, 1 or more marks a partner.
    JSON_FIELDS(Text, hr_second);

    /// Screens and battle units set these, and the battle ratios, on their own clones only.
    int m_nCostume = 0;
    bool m_bOpen = false;
    bool m_bRecv = true;
    float fChaosValue = 1;
    float fDecreaseStun = 0;

    HeroCode() : BattleRatios{.fIncreaseDragonDamage = 1} {}

    int hr_code_i() const { return Util::ToInt(hr_code, -1); }
    int hr_class_i() const { return Util::ToInt(hr_class, -1); }
    float hr_rare_i() const { return static_cast<float>(Util::ToInt(hr_rare, -1)); }
    float hr_code_sid_f() const { return Util::ToFloat(hr_code_sid, -1); }
    eCharacterClass hr_class_e() const { return eCharacterClass{Util::ToInt(hr_class, -1)}; }
    eCharacterType hr_type_e() const { return eCharacterType{Util::ToInt(hr_type, -1)}; }
    eCharacterPositionType hr_position_e() const { return eCharacterPositionType{Util::ToInt(hr_position, -1)}; }
    eCharacterRange hr_range_e() const { return eCharacterRange{Util::ToInt(hr_range, -1)}; }
    eWeaponEffectType hr_weapon_e() const { return eWeaponEffectType{Util::ToInt(hr_weapon, -1)}; }

    eSkillType hr_skill_ur_e() const { return eSkillType{Util::ToInt(hr_skill_ur, -1)}; }
    eSkillType hr_skill1_e() const { return eSkillType{Util::ToInt(hr_skill1, -1)}; }
    eSkillType hr_skill2_e() const { return eSkillType{Util::ToInt(hr_skill2, -1)}; }
    eSkillType hr_skill3_e() const { return eSkillType{Util::ToInt(hr_skill3, -1)}; }
    float hr_skill_value1_f() const { return Util::ToFloat(hr_skill_value1, -1); }
    float hr_skill_value2_f() const { return Util::ToFloat(hr_skill_value2, -1); }
    float hr_skill_value3_f() const { return Util::ToFloat(hr_skill_value3, -1); }

    float hr_attack_normal_f() const { return Util::ToFloat(hr_attack_normal, -1); }
    float hr_attack_skill_f() const { return Util::ToFloat(hr_attack_skill, -1); }
    float hr_attack_magic_f() const { return Util::ToFloat(hr_attack_magic, -1); }
    float hr_defence_normal_f() const { return Util::ToFloat(hr_defence_normal, -1); }
    float hr_defence_skill_f() const { return Util::ToFloat(hr_defence_skill, -1); }
    float hr_defence_magic_f() const { return Util::ToFloat(hr_defence_magic, -1); }
    float hr_critical_f() const { return Util::ToFloat(hr_critical, -1); }
    float hr_speed_f() const { return Util::ToFloat(hr_speed, -1); }
    float hr_energy_f() const { return Util::ToFloat(hr_energy, -1); }

    bool IsLeader() const { return hr_type_e() == eCharacterType::Leader; }
    bool IS_SECOND_HERO() const { return Util::ToInt(hr_second, -1) >= 1 && !IsLeader(); }
    bool HAS_SECOND_HERO() const { return Util::ToInt(hr_second, -1) >= 1 && IsLeader(); }
    /// Looks at the three ordinary skills, not at that of the top rarity.
    bool ContainSkill(eSkillType skill) const;

    Shared<HeroCode> Clone() const { return MakeShared<HeroCode>(*this); }
    /// A copy scaled for one battle unit: every stat by `statRatio`, and those that attack by `attackRatio` as well.
    Shared<HeroCode> GetCalcStat(float statRatio, float attackRatio) const;
};
