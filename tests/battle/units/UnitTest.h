#pragma once

#include <utility>

#include "tests/battle/teams/TeamTest.h"

/// Three against three, all with the same round stats, so that a plain blow does 500 of 10,000 hit points.
///
/// Ally 0 and foe 0 face each other. On either side the first two are knights and the third is an archer.
class UnitTest : public TeamTest {
public:
    static constexpr float kHP = 10000;
    /// With this every blow lands, none is critical, and a chance above 40 % comes up.
    static constexpr double kPlainDie = 0.4;

    void Line(TestHero leader = {.code = kKnight}, TestHero foeLeader = {.code = kKnight}) {
        m_hAllies = Heroes({leader, {.code = kKnight}, {.code = kArcher}});
        m_hFoes = Heroes({foeLeader, {.code = kKnight}, {.code = kArcher}}, eTeamDir::RIGHT);
        m_hAllies->GetNode().SetX(-40);
        m_hFoes->GetNode().SetX(40);
        Meet(*m_hAllies, *m_hFoes);
        for (const auto& team : {m_hAllies, m_hFoes}) {
            team->SetCompleteEvent([this](CharacterTeamManager&) { ++m_nTurnsEnded; });
            team->SetRemoveAllShield();
            for (const Unit& unit : team->GetCharacterListAll()) Level(*unit);
        }
        LoadDice(kPlainDie);
    }

    const Unit& Ally(int index = 0) const { return m_hAllies->m_hCharacterList.at(index); }
    const Unit& Foe(int index = 0) const { return m_hFoes->m_hCharacterList.at(index); }
    static CharacterAnimator& Actor(const Unit& unit) { return *unit->ANIMATOR(); }
    static HeroCode& Row(const Unit& unit) { return *unit->BASE_DATA.m_HeroCode; }
    static CharacterData_Playing& State(const Unit& unit) { return unit->PLAYING_DATA; }
    static float Lost(const Unit& unit) { return kHP - State(unit).m_fHP; }

    /// Every draw for a long while gives this fraction of its range.
    static void LoadDice(double fraction) {
        [&]<size_t... Index>(std::index_sequence<Index...>) {
            Random::Game().Script({(static_cast<void>(Index), fraction)...});
        }(std::make_index_sequence<200>());
    }

    /// One blow of ally 0 on foe 0, with no walk and no weapon.
    Shared<DamageProcessor> Strike(bool extraHit = false) { return Actor(Foe()).SetDamage(Ally(), {}, extraHit); }

    /// Plays the unit's whole turn.
    void TakeTurn(const Unit& unit) {
        const int before = m_nTurnsEnded;
        Actor(unit).StartAttack(1);
        for (int frame = 0; frame < 1200 && m_nTurnsEnded == before; ++frame) RunFrames(1);
        EXPECT_EQ(m_nTurnsEnded, before + 1);
    }

    static void Teach(const Unit& unit, int type, int value1, int value2, int strength) {
        unit->BASE_DATA.m_hTaticsCalculator.AddTatics(1, ToText(type), ToText(value1), ToText(value2), ToText(strength),
                                                      "0");
    }

    using TeamTest::Kill;
    using TeamTest::m_nGameType;
    using TeamTest::RunSeconds;

    static constexpr int kKnight = 8;
    static constexpr int kArcher = 9;

    Ref<CharacterTeamManager> m_hAllies;
    Ref<CharacterTeamManager> m_hFoes;
    int m_nTurnsEnded = 0;

private:
    static void Level(CharacterData& unit) {
        HeroCode& row = *unit.BASE_DATA.m_HeroCode;
        static_cast<BattleRatios&>(row) = {};
        row.hr_attack_normal = "1000";
        row.hr_defence_normal = "500";
        row.hr_attack_skill = row.hr_attack_magic = row.hr_defence_skill = row.hr_defence_magic = "0";
        row.hr_speed = row.hr_critical = "100";

        CharacterData_Base plain;
        for (const auto option :
             {&CharacterData_Base::m_fExtraAttackSkillPoint, &CharacterData_Base::m_fExtraHitSkillPoint,
              &CharacterData_Base::m_fExtraAttackToEnergy, &CharacterData_Base::m_fExtraStun,
              &CharacterData_Base::m_fFireSkillRatio, &CharacterData_Base::m_fCriticalDamage,
              &CharacterData_Base::m_fClosedDamage, &CharacterData_Base::m_fLongDistDamage,
              &CharacterData_Base::m_fAllDamage, &CharacterData_Base::m_fAntiAbnormalCondition,
              &CharacterData_Base::m_fDecreaseDamage, &CharacterData_Base::m_MaxHPRatio}) {
            unit.BASE_DATA.*option = plain.*option;
        }
        unit.BASE_DATA.m_SkillList.clear();
        unit.BASE_DATA.SetMaxHP(ToInt64(kHP));
        unit.PLAYING_DATA.m_fHP = kHP;
        unit.PLAYING_DATA.m_fTP = 0;
        unit.PLAYING_DATA.m_fSP = 0;
    }
};
