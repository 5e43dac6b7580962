#pragma once

#include <string>

#include "battle/units/record/CharacterData_Base.h"
#include "battle/units/record/CharacterData_Playing.h"

/// One fighter of a battle: a hero, a monster, a boss or the summoned Death. Its figure is a `CharacterAnimator`.
class CharacterData {
public:
    static constexpr int HERO_CODE_DEATH = HeroCodes::kDeath;

    CharacterData_Base BASE_DATA;
    CharacterData_Playing PLAYING_DATA;

    // One of these three fills a unit, once its code, level and grade are set.
    void InitWithHeroData(const Shared<CHeroData>& hero, float hpRatio, float defenceRatio, float attackRatio);
    void Init_EnemyData(float hpRatio, int64_t dungeonLevel);
    void InitByCopyData(const Shared<HeroCode>& row, float hpRatio);
    /// `hero` may be empty.
    void InitSkillPoint(const Shared<CHeroData>& hero);

    const Ref<CharacterAnimator>& ANIMATOR() const { return PLAYING_DATA.m_CharaterAnimator; }
    void SetANIMATOR(const Ref<CharacterAnimator>& actor) { PLAYING_DATA.m_CharaterAnimator = actor; }
    /// The figure that it wears.
    std::string path() const;
    std::string name() const;

    /// By how much level and grade raise a monster's stats, and its attacks once more.
    float STAT_RATIO() const;
    float ATTCK_RATIO() const;

    /// It has a team, and that team an opponent.
    bool IsValidate() const;
    bool IsDead() const { return PLAYING_DATA.m_bDie; }
    float GetHPRatio() const;
    /// Its partner lives and has at least this grade.
    bool HasGradeSecondHero(int grade) const;
    bool HasGradeSecondHeroInTeam(int heroCode, int secondCode, int grade) const;

private:
    void SetFullPoints(float hpRatio);
    void RestoreBossWarState(const CHeroData& hero);
    void CopySpecialOptions(const CHeroData& hero);
    void SetMonsterProcs(float chance, float stunResistance, float splashResistance);
    void AddAreaData(int area, int64_t dungeonLevel);
    void AddDungeonLevelData(int64_t dungeonLevel);
};

/// How units are held: by their team, their actor and the hits that they take part in.
using Unit = Shared<CharacterData>;
