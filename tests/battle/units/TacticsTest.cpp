#include "battle/units/tactics/TaticsItem.h"
#include "engine/widgets/Label.h"
#include "tests/battle/units/UnitTest.h"

namespace {

using Prepare = void (*)(UnitTest& battle);

template <eGameType Mode>
void In(UnitTest& t) {
    t.m_nGameType = Mode;
}
void FoeIsArcher(UnitTest& t) {
    t.Row(t.Foe()).hr_class = "2";
}
void AllyIsArcher(UnitTest& t) {
    t.Row(t.Ally()).hr_class = "2";
}
void FoeIsCharged(UnitTest& t) {
    t.State(t.Foe()).m_fSP = 100;
}
void FoeIsWeak(UnitTest& t) {
    t.State(t.Foe()).m_fHP = 1900;
}
void AllyIsWeak(UnitTest& t) {
    t.State(t.Ally()).m_fHP = 1900;
}
void FirstBlow(UnitTest& t) {
    t.State(t.Ally()).m_bFirstHit = t.State(t.Foe()).m_bFirstDefense = false;
}
void FewerFoes(UnitTest& t) {
    t.Kill(t.Foe(2));
}
void FewerAllies(UnitTest& t) {
    t.Kill(t.Ally(2));
}
void Twins(UnitTest& t) {
    t.Foe()->BASE_DATA.Code = t.Ally()->BASE_DATA.Code;
}
void Stunned(UnitTest& t) {
    t.State(t.Foe()).m_bStun = true;
}
void Frozen(UnitTest& t) {
    t.State(t.Foe()).m_bIce = true;
}
void BothShielded(UnitTest& t) {
    t.State(t.Foe()).m_bShield = t.State(t.Ally()).m_bShield = true;
}
void Poisoned(UnitTest& t) {
    for (const auto& team : {t.m_hAllies, t.m_hFoes}) team->SetPoison(10, MakeShared<DamageProcessor>());
}
void InFront(UnitTest& t) {
    t.Kill(t.Ally(0));
    t.Kill(t.Foe(0));
}

enum class Gives { Power, Guard, AttackerGauge, TargetGauge, DrainTarget, DrainAttacker, Stun, Death };
using enum Gives;
using enum eGameType;

struct Condition {
    int type;
    Prepare meet;
    Gives result;
};

const Condition kConditions[] = {
    {1, FoeIsArcher, Power},
    {2, AllyIsArcher, Guard},
    {3, AllyIsArcher, TargetGauge},
    {4, FoeIsArcher, AttackerGauge},
    {6, FoeIsCharged, Power},
    {7, FoeIsCharged, DrainTarget},
    {8, AllyIsWeak, Guard},
    {9, FoeIsWeak, Death},
    {10, FoeIsWeak, Power},
    {11, FirstBlow, Power},
    {12, FirstBlow, Guard},
    {13, AllyIsWeak, Power},
    {17, In<ColosseumPVP>, Power},
    {18, In<CLAN_WAR_ATTACK>, Power},
    {19, In<BOSS_DUNGEON_POSEIDON>, Power},
    {20, In<Dungeon>, Power},
    {21, FewerFoes, Guard},
    {22, FewerAllies, Power},
    {23, Twins, Power},
    {24, Twins, AttackerGauge},
    {25, Twins, Stun},
    {26, Poisoned, Power},
    {27, Stunned, Guard},
    {28, Frozen, Guard},
    {29, Poisoned, Guard},
    {30, Stunned, DrainAttacker},
    {31, Frozen, DrainAttacker},
    {32, Poisoned, DrainAttacker},
    {35, In<SPECIAL_DUNGEON3>, Power},
    {38, BothShielded, Power},
    {39, BothShielded, Guard},
    {43, In<ColosseumPVP>, Guard},
    {44, In<CLAN_WAR_ATTACK>, Guard},
    {45, In<BOSS_DUNGEON_HADES>, Guard},
    {46, In<Dungeon>, Guard},
    {47, InFront, Guard},
    {48, InFront, Power},
    {49, InFront, AttackerGauge},
};

struct TacticTable : UnitTest, testing::WithParamInterface<Condition> {
    /// What the tactic made of one blow, in units of its strength. Both units know it; only one may use it.
    float Measure(const Unit& attacker, const Unit& target) {
        const Gives result = GetParam().result;
        State(attacker).m_fSP = 70;
        const float attackerBefore = State(attacker).m_fSP;
        const float targetBefore = State(target).m_fSP;
        const auto hit = MakeShared<DamageProcessor>();
        hit->SetCharacter(attacker, target);
        RunSeconds(1.5f);

        const float plain = SessionData::IsPVPMode(m_nGameType) ? 1000 : 500;
        switch (result) {
            case Power: return (hit->m_fDamage / plain - 1) / 0.25f;
            case Guard: return (1 - hit->m_fDamage / plain) / 0.25f;
            case AttackerGauge: return (State(attacker).m_fSP - attackerBefore) / 25;
            case DrainAttacker: return (attackerBefore - State(attacker).m_fSP) / 25;
            case TargetGauge: return (State(target).m_fSP - targetBefore) / 25;
            case DrainTarget: return (targetBefore - State(target).m_fSP) / 25;
            case Stun: return State(target).m_bStun;
            case Death: return target->IsDead();
        }
    }
};

TEST_P(TacticTable, ActsOnlyWhenItsConditionHolds) {
    const Condition& row = GetParam();
    Line({.code = 1});
    m_nGameType = None;
    LoadDice(0.2);
    const int place = row.meet == InFront ? 1 : 0;
    const Unit attacker = Ally(place);
    const Unit target = Foe(place);
    State(attacker).m_bFirstHit = State(target).m_bFirstDefense = true;

    // The first value is the archer's class for the first four types, and otherwise the normal channel.
    for (const Unit& unit : {attacker, target}) Teach(unit, row.type, row.type <= 4 ? 2 : 1, 100, 250);
    EXPECT_NEAR(Measure(attacker, target), 0, 0.001);
    row.meet(*this);
    EXPECT_NEAR(Measure(attacker, target), 1, 0.001);
}

INSTANTIATE_TEST_SUITE_P(All, TacticTable, testing::ValuesIn(kConditions),
                         [](const auto& row) { return ToText(row.param.type); });

using Tactics = UnitTest;

TEST_F(Tactics, GuardsAddUpToACapAndOnlyOnTheirChannel) {
    Line();
    Row(Ally()).hr_attack_magic = "200";
    Teach(Foe(), 46, 1, 0, 500);
    Teach(Foe(), 47, 1, 0, 450);
    EXPECT_NEAR(Strike()->m_fDamage, 75 + 200, 0.01);
}

TEST_F(Tactics, AnswerADodgeAFirstSkillAndABrokenBarrier) {
    Line();
    for (const int type : {36, 37, 42, 40, 41}) Teach(Foe(), type, 0, 0, 105);
    Teach(Ally(), 33, 0, 0, 150);
    State(Foe()).m_fHP = 5000;
    Random::Game().Script({0.99});
    Strike();
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(State(Foe()).m_fHP, 6050);
    EXPECT_EQ(State(Foe()).m_fSP, 10);
    EXPECT_EQ(State(Ally()).m_fSP, 20);

    LoadDice(kPlainDie);
    State(Foe()).m_fTP = 1;
    for (const float gaugeAfter : {45, 30}) {
        State(Ally()).m_fSP = 100;
        Strike();
        EXPECT_EQ(State(Ally()).m_fSP, gaugeAfter);
    }
    EXPECT_FLOAT_EQ(State(Foe()).m_fHP, 6050 + 1050 - 500);
    EXPECT_EQ(State(Foe()).m_fSP, 10 + 10 + 2 * 20);
}

TEST_F(Tactics, AnswerADeath) {
    Line();
    Teach(Ally(), 14, 0, 0, 50);
    Teach(Ally(), 15, 0, 0, 10);
    Teach(Foe(), 34, 0, 0, 20);
    Teach(Foe(), 5, 2, 0, 100);
    for (const Unit& unit : {Ally(), Foe(1), Foe(2)}) State(unit).m_fHP = 5000;
    State(Foe()).m_fHP = 1;

    for (const bool dies : {false, false, true}) {
        State(Ally()).m_fSP = 0;
        Strike();
        EXPECT_EQ(Foe()->IsDead(), dies);
        EXPECT_EQ(State(Ally()).m_fSP, 35);
    }
    EXPECT_FLOAT_EQ(State(Ally()).m_fHP, 5300);
    EXPECT_FLOAT_EQ(State(Foe(1)).m_fHP, 5000);
    EXPECT_FLOAT_EQ(State(Foe(2)).m_fHP, 6000);
}

TEST_F(Tactics, AreReadFromTheHerosRecordAndWorded) {
    Session().SetTaticsInfo({Read<CTaticsData>(R"({"hr_sid": "7",
        "tt_type1": "1", "tt_value1_1": "2", "tt_value1_2": "3", "tt_value1_3": "155", "tt_date1": "20",
        "tt_type3": "3", "tt_value3_1": "1", "tt_value3_3": "150", "tt_date3": "10"})")});
    TaticsCalculator tactics;
    tactics.Init(7, false);
    tactics.Sort();
    ASSERT_EQ(tactics.m_TaticsEffectList.size(), 2u);
    EXPECT_FLOAT_EQ(tactics.GetCPRatio(), 0.525f + 1);

    const auto row = Layouts::Instantiate<TaticsItem>("TaticsItem", m_hScene.Root());
    int deleted = 0;
    row->SetDeleteEvent([&](int slot) { deleted = slot; });
    row->SetTaticsOption(tactics.m_TaticsEffectList[0]);
    row->OnDelete();
    EXPECT_EQ(row->m_Desc->GetText(), "[FFFF00]Hit by a Knight: gain 15 skill points[-]");
    EXPECT_EQ(deleted, 3);
    row->SetTaticsOption(tactics.m_TaticsEffectList[1]);
    EXPECT_TRUE(row->m_Desc->GetText().starts_with("[55FF55]"));
    EXPECT_TRUE(row->m_Desc->PlainText().ends_with("+15.5%"));
}

}  // namespace
