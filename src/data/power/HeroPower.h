#pragma once

#include "data/power/PowerSource.h"

struct HeroCode;

/// One computation of a hero's stats and power. The order of its steps, and of every sum, decides the last digits.
class HeroPower {
public:
    enum class Mode {
        Base,       // level 1, grade 1, and nothing worn
        NoCostume,  // everything but the costume's options
        Full,
    };

    HeroPower(CHeroData& hero, Mode mode, PowerSource& source) : m_Hero(hero), m_Source(source), m_eMode(mode) {}

    /// Rewrites the hero's stats and the caches of this mode, and returns the power.
    float Compute();

private:
    bool IsBase() const { return m_eMode == Mode::Base; }
    const HeroCode& Row() const;
    int SkillGrade() const;

    void Clear();
    void SetGrownStats();
    void AddSkillOptions();
    void AddCostumeOptions();
    void AddTowerOptions();
    void AddCreatureOptions();
    float CreatureSkill(int skillCode) const;
    void AddSoulAndClassOptions();
    void ApplyPercentages();
    void AddTopRarityBonus();
    void AddPartnerShare();
    bool IsBeingComputed(const CHeroData& hero) const;
    float TacticsPercent() const;
    float Store(float power);

    CHeroData& m_Hero;
    PowerSource& m_Source;
    Mode m_eMode;
    /// The computation that needs this hero as its partner.
    const HeroPower* m_hWaiting = nullptr;
};
