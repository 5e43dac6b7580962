/*
 * Builds monsters and heroes from session records and checks their starting health, barrier, gauge
 * and boss-war state. The helpers write the record first and then initialise the unit, since the
 * values are taken over at that moment. A last test works out the stat ratios and gauge bounds on
 * a bare unit without a battle.
 */
#include "tests/battle/teams/TeamTest.h"

namespace {

struct UnitBuilding : TeamTest {
    // Matches the dungeon record whose area the growth test rewrites.
    int GetDungeonCode() override { return 1; }

    static Unit Monster(int code, int difficulty) {
        const Unit unit = MakeShared<CharacterData>();
        // Code, level and grade must be in place before Init_EnemyData, which works the stats out
        // from them.
        unit->BASE_DATA.Code = code;
        unit->BASE_DATA.Level = 20;
        unit->BASE_DATA.Grade = 2;
        unit->Init_EnemyData(1, difficulty);
        return unit;
    }

    static Unit Hero(const char* hp, const char* tp, const char* sp) {
        TestDecks::Enlist({{.code = HeroCodes::kRowan, .soul = 5}}, eGameType::Dungeon, false);
        const Shared<CHeroData> hero = Session().GetHeroData(TestDecks::kFirstAlly);
        hero->hr_hp = hp;
        hero->hr_tp = tp;
        hero->hr_sp = sp;
        const Unit unit = MakeShared<CharacterData>();
        unit->InitWithHeroData(hero, 1, 1, 1);
        return unit;
    }
};

TEST_F(UnitBuilding, MonstersGrowWithLevelAreaAndDifficulty) {
    struct Case {
        int area;
        int difficulty;
        float health;
        float barrier;
        float gauge;
        float procs;
        int soul;
    };
    // Level 20 and grade 2 give a ratio of 9, so 100 energy becomes 900 health. From area 50 it is
    // 1170, which is 30 percent more, and a barrier of 80 percent of that is 936.
    Session().GetHeroCode(1)->hr_energy = "100";
    for (const Case& row :
         {Case{40, 1, 900, 0, 50, 0, 0}, Case{45, 2, 900, 0, 65, 30, 0}, Case{46, 4, 900, 720, 100, 35, 0},
          Case{50, 3, 1170, 936, 80, 45, 0}, Case{50, 5, 1170, 0, 50, 45, 0}, Case{52, 3, 1170, 1170, 80, 45, 8}}) {
        SCOPED_TRACE(row.area);
        // Written before the monster is built, because its area bonuses are fixed at that point.
        Session().GetDungeonCode(1)->dn_area = ToText(row.area);
        const Unit unit = Monster(1, row.difficulty);
        EXPECT_FLOAT_EQ(unit->PLAYING_DATA.m_fHP, row.health);
        EXPECT_FLOAT_EQ(unit->PLAYING_DATA.m_fTP, row.barrier);
        EXPECT_EQ(unit->PLAYING_DATA.m_fSP, row.gauge);
        EXPECT_EQ(unit->BASE_DATA.m_HeroCode->fCountAttackRatio, row.procs);
        EXPECT_EQ(unit->BASE_DATA.m_nSoulGrade, row.soul);
    }
}

TEST_F(UnitBuilding, ABossWarGoesOnWhereItStopped) {
    // Has to run before the mode is changed: outside a boss war the saved 40 percent is ignored
    // and the hero starts at full health.
    EXPECT_EQ(Hero("40", "-1", "75")->GetHPRatio(), 1);
    m_nGameType = eGameType::BOSS_DUNGEON_HADES;
    Session().m_strBossHP = "25";
    const Unit boss = Monster(HeroCodes::kGravemaw, 1);
    // ((20 + 24) / 5 + 1) x 2 for a boss, against 9 for an ordinary unit of the same level and
    // grade.
    EXPECT_FLOAT_EQ(boss->STAT_RATIO(), 19.6f);
    EXPECT_FLOAT_EQ(boss->GetHPRatio(), 0.25f);

    // Inside the boss war the saved health is a percentage, and a barrier saved as -1 means that
    // none is left.
    const Unit worn = Hero("40", "-1", "75");
    EXPECT_FLOAT_EQ(worn->GetHPRatio(), 0.4f);
    EXPECT_EQ(worn->PLAYING_DATA.m_fTP, 0);
    EXPECT_EQ(worn->PLAYING_DATA.m_fSP, 75);
    EXPECT_TRUE(worn->PLAYING_DATA.m_bUseBoosWar);

    // All zeros count as a hero who has not fought yet, so it starts with a full barrier and not
    // dead.
    const Unit fresh = Hero("0", "0", "0");
    EXPECT_EQ(fresh->PLAYING_DATA.m_fTP, fresh->PLAYING_DATA.m_fHP);
    EXPECT_FALSE(fresh->PLAYING_DATA.m_bUseBoosWar);
}

}  // namespace

namespace {

TEST(UnitRecord, ABossHitsHarderFromLevel3000AndTheGaugeStaysWithinItsBounds) {
    CharacterData unit;
    unit.BASE_DATA.Level = 20;
    unit.BASE_DATA.Grade = 2;
    EXPECT_FLOAT_EQ(unit.STAT_RATIO(), 9);
    EXPECT_EQ(unit.ATTCK_RATIO(), 1);
    unit.BASE_DATA.Code = HeroCodes::kMaelstrom;
    unit.BASE_DATA.Level = 6000;
    // ((6000 + 24) / 5 + 1) x 2, and 6000 / 150 x 0.05
    EXPECT_FLOAT_EQ(unit.STAT_RATIO(), 2411.6f);
    // The same formula gives exactly 1 at level 3000, so the bonus sets in there without a jump.
    EXPECT_FLOAT_EQ(unit.ATTCK_RATIO(), 2);

    CharacterData_Playing& state = unit.PLAYING_DATA;
    state.SetSP_POINT(130);
    EXPECT_EQ(state.SP_POINT(), 100);
    EXPECT_TRUE(state.IS_FULL_SP());
    // The lock bars the skill but leaves the gauge at 100, which is why IS_FURY still holds while
    // IS_FULL_SP does not.
    state.m_bLockSkill = true;
    EXPECT_FALSE(state.IS_FULL_SP());
    EXPECT_TRUE(state.IS_FURY());
    state.SetSP_POINT(-5);
    EXPECT_EQ(state.SP_POINT(), 0);
}

}  // namespace
