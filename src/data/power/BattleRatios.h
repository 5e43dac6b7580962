#pragma once

/// The percentages from evolved equipment, soul level and boss strength that count in battle but not in combat power.
struct BattleRatios {
    float fDecreaseDamageRatio = 0;
    float fCriticalOverRatio = 0;
    float fAddSkillPointRatio = 0;
    float fCountAttackRatio = 0;
    float fMissingAttackRatio = 0;
    float fIgnoreArmorRatio = 0;
    float fDecreaseSplashDamage = 0;
    float fIncreaseDamageRatio = 0;
    float fCountHPRatio = 0;
    float fIncreaseDragonDamage = 0;
};
