#pragma once

#include "data/enums/eSpecialOptionCode.h"

struct CombatStats;

/// The percentages by which insignias raise a hero's stats after every other bonus has been counted.
struct InsigniaBonuses {
    float fAttackNormal_Insignia = 0;
    float fAttackSkill_Insignia = 0;
    float fAttackMagic_Insignia = 0;
    float fDefenceNormal_Insignia = 0;
    float fDefenceSkill_Insignia = 0;
    float fDefenceMagic_Insignia = 0;
    float fCritical_Insignia = 0;
    float fSpeed_Insignia = 0;
    float fEnergy_Insignia = 0;

    /// Only the options of a single stat count.
    void AddInsignia(eSpecialOptionCode stat, float percent);
    void ApplyInsignias(CombatStats& stats) const;
};
