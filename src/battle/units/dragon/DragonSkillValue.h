#pragma once

/// The strength and the look of a side's dragon, which grow with its creature's main skill.
struct DragonSkillValue {
    static constexpr int kWhelp = 1000;
    static constexpr int kIceDragon = 1001;
    static constexpr int kSunDragon = 1002;
    static constexpr int kIceLevel = 10;
    static constexpr int kSunLevel = 20;

    /// Percentages: the damage, the chance to freeze, and the health of a revived hero.
    int m_nValue1 = 0;
    int m_nValue2 = 0;
    int m_nValue3 = 0;
    int m_nDragonCode = kWhelp;

    /// Returns the level that counted: half, for a side whose deck is limited.
    int CalcSkill(bool deckLimit, bool opponent);
};
