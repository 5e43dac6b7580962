/*
 * Checks the tactics that change a blow, gauge or health when a condition holds. A table pairs
 * each tactic type with a function that meets its condition and the kind of result it gives, and
 * Measure turns that result into a number where 0 means no effect and 1 the full strength taught.
 * Further tests cover how guards add up, the tactics that answer a dodge, a skill, a broken
 * barrier or a death, and how a hero's record is read and worded.
 */
#include "battle/units/tactics/TaticsItem.h"
#include "engine/widgets/Label.h"
#include "tests/battle/units/UnitTest.h"

namespace {

using Prepare = void (*)(UnitTest& battle);

// Rows that set a condition on either side name the side they set it on.
enum class Side { Allies, Foes };
using enum Side;

// The side is a template argument, so the functions built on this one stay plain pointers that the
// table can hold and compare.
template <Side S>
const Unit& Of(UnitTest& t, int index = 0) {
    return S == Allies ? t.Ally(index) : t.Foe(index);
}
template <Side S>
CharacterTeamManager& Team(UnitTest& t) {
    return S == Allies ? *t.m_hAllies : *t.m_hFoes;
}

template <eGameType Mode>
void In(UnitTest& t) {
    t.m_nGameType = Mode;
}
template <Side S>
void Archer(UnitTest& t) {
    t.Row(Of<S>(t)).hr_class = "2";
}
void FoeIsCharged(UnitTest& t) {
    t.State(t.Foe()).m_fSP = 100;
}
// Health just under and just at the two thresholds, three and two tenths.
template <Side S, int HP>
void At(UnitTest& t) {
    t.State(Of<S>(t)).m_fHP = HP;
}
// A false flag means that the unit's first blow is still to come. The table test sets both flags
// to true beforehand, so this condition begins unmet.
void AllysFirstBlow(UnitTest& t) {
    t.State(t.Ally()).m_bFirstHit = false;
}
void FoesFirstBlow(UnitTest& t) {
    t.State(t.Foe()).m_bFirstDefense = false;
}
// One of a side falls, or two, so that a side that was behind by one comes out ahead.
template <Side S, int Count>
void Fewer(UnitTest& t) {
    // Counts down from the last unit, so that two deaths take units 2 and 1 and leave unit 0 to
    // fight.
    for (int i = 0; i < Count; ++i) t.Kill(Of<S>(t, 2 - i));
}
void Twins(UnitTest& t) {
    t.Foe()->BASE_DATA.Code = t.Ally()->BASE_DATA.Code;
}
void Stunned(UnitTest& t) {
    // Set directly on the state, without the actor, so the condition holds at once and no turn or
    // waiting time is needed.
    t.State(t.Foe()).m_bStun = true;
}
void Frozen(UnitTest& t) {
    t.State(t.Foe()).m_bIce = true;
}
template <Side S>
void Shielded(UnitTest& t) {
    t.State(Of<S>(t)).m_bShield = true;
}
template <Side S>
void Poisoned(UnitTest& t) {
    Team<S>(t).SetPoison(10, MakeShared<DamageProcessor>());
}
// These rows match the second of each side, so that their first can fall.
template <Side S>
void InFront(UnitTest& t) {
    t.Kill(Of<S>(t));
}

// Tells Measure which quantity to read: the damage, one of the two gauges, or a yes or no.
enum class Gives { Power, Guard, AttackerGauge, TargetGauge, DrainTarget, DrainAttacker, Stun, Death };
using enum Gives;
using enum eGameType;

// A row without a nearly step is checked only before and after its condition is met.
struct Condition {
    int type;
    Prepare meet;
    Gives result;
    /// As close as one can come without meeting the condition.
    Prepare nearly = nullptr;
};

// The nearly step is not undone before meet runs, so meet has to hold on top of it. In row 21 one
// ally falls first, then two foes, which leaves two allies against one foe.
const Condition kConditions[] = {
    {1, Archer<Foes>, Power},
    {2, Archer<Allies>, Guard},
    {3, Archer<Allies>, TargetGauge},
    {4, Archer<Foes>, AttackerGauge},
    {6, FoeIsCharged, Power},
    {7, FoeIsCharged, DrainTarget},
    {8, At<Allies, 2999>, Guard, At<Allies, 3000>},
    {9, At<Foes, 1999>, Death, At<Foes, 2000>},
    {10, At<Foes, 2999>, Power, At<Foes, 3000>},
    {11, AllysFirstBlow, Power, FoesFirstBlow},
    {12, FoesFirstBlow, Guard, AllysFirstBlow},
    {13, At<Allies, 1999>, Power, At<Allies, 2000>},
    {17, In<ColosseumPVP>, Power, In<MainPVP>},
    {18, In<CLAN_WAR_ATTACK>, Power, In<CLAN_WAR_DEFENSE>},
    {19, In<BOSS_DUNGEON_POSEIDON>, Power},
    {20, In<Dungeon>, Power, In<SPECIAL_DUNGEON1>},
    {21, Fewer<Foes, 2>, Guard, Fewer<Allies, 1>},
    {22, Fewer<Allies, 2>, Power, Fewer<Foes, 1>},
    {23, Twins, Power},
    {24, Twins, AttackerGauge},
    {25, Twins, Stun},
    {26, Poisoned<Allies>, Power, Poisoned<Foes>},
    {27, Stunned, Guard},
    {28, Frozen, Guard},
    {29, Poisoned<Foes>, Guard, Poisoned<Allies>},
    {30, Stunned, DrainAttacker},
    {31, Frozen, DrainAttacker},
    {32, Poisoned<Foes>, DrainAttacker, Poisoned<Allies>},
    {35, In<SPECIAL_DUNGEON3>, Power, In<BOSS_DUNGEON_HADES>},
    {38, Shielded<Allies>, Power, Shielded<Foes>},
    {39, Shielded<Foes>, Guard, Shielded<Allies>},
    {43, In<ColosseumPVP>, Guard, In<MinorPVP>},
    {44, In<CLAN_WAR_ATTACK>, Guard, In<CLAN_WAR_DEFENSE>},
    {45, In<BOSS_DUNGEON_HADES>, Guard},
    {46, In<Dungeon>, Guard, In<SPECIAL_DUNGEON1>},
    {47, InFront<Foes>, Guard, InFront<Allies>},
    {48, InFront<Allies>, Power, InFront<Foes>},
    {49, InFront<Allies>, AttackerGauge, InFront<Foes>},
};

struct TacticTable : UnitTest, testing::WithParamInterface<Condition> {
    /// What the tactic made of one blow, in units of its strength. Both units know it; only one may use it.
    float Measure(const Unit& attacker, const Unit& target) {
        const Gives result = GetParam().result;
        // A gauge of 70 has room for a change of 25 either way, 95 or 45, without touching the
        // bounds of 0 and 100 that would cut the result short.
        State(attacker).m_fSP = 70;
        const float attackerBefore = State(attacker).m_fSP;
        const float targetBefore = State(target).m_fSP;
        const auto hit = MakeShared<DamageProcessor>();
        hit->SetCharacter(attacker, target);
        // Gauge changes, stuns and deaths are read after this wait, so those that arrive late
        // still count.
        RunSeconds(1.5f);

        // An untouched blow is worth twice as much in the player-against-player modes, so the
        // ratios below need the matching base.
        const float plain = SessionData::IsPVPMode(m_nGameType) ? 1000 : 500;
        // With the taught 250, which stands for 25 percent or 25 gauge points, Power turns 500
        // into 625 and (625 / 500 - 1) / 0.25 gives 1. Guard gives 375 and also comes to 1. A new
        // kind of result needs its own case here.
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
    // No mode-bound condition may hold at the start, or the first measurement would not be 0.
    m_nGameType = None;
    LoadDice(0.2);
    // The two InFront conditions kill the first unit of a side, so these rows let the second units
    // fight.
    const bool second = row.meet == InFront<Allies> || row.meet == InFront<Foes>;
    const Unit attacker = Ally(second ? 1 : 0);
    const Unit target = Foe(second ? 1 : 0);
    // Both first blows count as done, so types 11 and 12 stay quiet until a row clears the flag.
    State(attacker).m_bFirstHit = State(target).m_bFirstDefense = true;

    // The first value is the archer's class for the first four types, and otherwise the normal channel.
    for (const Unit& unit : {attacker, target}) Teach(unit, row.type, row.type <= 4 ? 2 : 1, 100, 250);
    // With the tactic known and no condition met, the blow must be unchanged; this also proves
    // that the set-up does not trigger the type by accident.
    EXPECT_NEAR(Measure(attacker, target), 0, 0.001);
    if (row.nearly) {
        row.nearly(*this);
        EXPECT_NEAR(Measure(attacker, target), 0, 0.001) << "nearly";
    }
    row.meet(*this);
    EXPECT_NEAR(Measure(attacker, target), 1, 0.001);
}

// The type number names the test, so a type can stand in the table once.
INSTANTIATE_TEST_SUITE_P(All, TacticTable, testing::ValuesIn(kConditions),
                         [](const auto& row) { return ToText(row.param.type); });

using Tactics = UnitTest;

TEST_F(Tactics, GuardsAddUpToACapAndOnlyOnTheirChannel) {
    Line();
    Row(Ally()).hr_attack_magic = "200";
    // The two guards add up to 95 percent but are capped at 85: the normal 500 falls to 75, while
    // the magic 200 passes whole.
    Teach(Foe(), 46, 1, 0, 500);
    Teach(Foe(), 47, 1, 0, 450);
    EXPECT_NEAR(Strike()->m_fDamage, 75 + 200, 0.01);
}

TEST_F(Tactics, ThoseThatAnswerAnEventLeaveABlowAlone) {
    Line();
    // The foe's own class is taught as the first value, so a type that looks at the class cannot
    // stay quiet just because it does not match.
    const int foesClass = Row(Foe()).hr_class_i();
    for (const int type : {5, 14, 15, 16, 33, 34, 36, 37, 40, 41, 42}) {
        for (const Unit& unit : {Ally(), Foe()}) Teach(unit, type, foesClass, 100, 250);
    }
    EXPECT_FLOAT_EQ(Strike()->m_fDamage, 500);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(Lost(Foe()), 500);
    // The plain earnings of a blow, 30 for the striker and 20 for the one struck, with nothing
    // added by a tactic.
    EXPECT_EQ(State(Ally()).m_fSP, 30);
    EXPECT_EQ(State(Foe()).m_fSP, 20);
}

TEST_F(Tactics, AnswerADodgeAFirstSkillAndABrokenBarrier) {
    Line();
    for (const int type : {36, 37, 42, 40, 41}) Teach(Foe(), type, 0, 0, 105);
    Teach(Ally(), 33, 0, 0, 150);
    State(Foe()).m_fHP = 5000;
    // This roll makes the foe dodge. The taught 105 then heals 10.5 percent of 10000, from 5000 to
    // 6050, and gives 10 gauge points, the half being dropped.
    Random::Game().Script({0.99});
    Strike();
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(State(Foe()).m_fHP, 6050);
    EXPECT_EQ(State(Foe()).m_fSP, 10);
    EXPECT_EQ(State(Ally()).m_fSP, 20);

    // Ends the dodging, so that the next two strikes land.
    LoadDice(kPlainDie);
    State(Foe()).m_fTP = 1;
    // Both strikes spend a full gauge and earn 30. The 15 of type 33 comes with the first skill
    // only, hence 45 and then 30.
    for (const float gaugeAfter : {45, 30}) {
        State(Ally()).m_fSP = 100;
        Strike();
        EXPECT_EQ(State(Ally()).m_fSP, gaugeAfter);
    }
    // The broken barrier heals 1050 once, and only one of the two blows costs health.
    EXPECT_FLOAT_EQ(State(Foe()).m_fHP, 6050 + 1050 - 500);
    EXPECT_EQ(State(Foe()).m_fSP, 10 + 10 + 2 * 20);
}

TEST_F(Tactics, AnswerADeath) {
    Line();
    Teach(Ally(), 14, 0, 0, 50);
    Teach(Ally(), 15, 0, 0, 10);
    Teach(Foe(), 34, 0, 0, 20);
    Teach(Foe(), 5, 2, 0, 100);
    // Half health leaves room for the healing to show.
    for (const Unit& unit : {Ally(), Foe(1), Foe(2)}) State(unit).m_fHP = 5000;
    State(Foe()).m_fHP = 1;

    // With 1 health left the foe still outlives two blows and falls to the third.
    for (const bool dies : {false, false, true}) {
        // Emptied each time so that a strike is measured alone and never becomes a skill: 30
        // earned plus 5 from type 14.
        State(Ally()).m_fSP = 0;
        Strike();
        EXPECT_EQ(Foe()->IsDead(), dies);
        EXPECT_EQ(State(Ally()).m_fSP, 35);
    }
    // Type 15 heals 1 percent, or 100, on each of the three strikes, not only on the one that
    // kills.
    EXPECT_FLOAT_EQ(State(Ally()).m_fHP, 5300);
    EXPECT_FLOAT_EQ(State(Foe(1)).m_fHP, 5000);
    EXPECT_FLOAT_EQ(State(Foe(2)).m_fHP, 6000);
}

TEST_F(Tactics, AreReadFromTheHerosRecordAndWorded) {
    // Slot 2 is left out of the record, so the list must hold two effects, not three with an empty
    // one.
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
    // After Sort the effect from slot 3 stands first. The row has to be given its effect before
    // OnDelete, which reports that slot and not the place in the list.
    row->SetTaticsOption(tactics.m_TaticsEffectList[0]);
    row->OnDelete();
    EXPECT_EQ(row->m_Desc->GetText(), "[FFFF00]Hit by a Knight: gain 15 skill points[-]");
    EXPECT_EQ(deleted, 3);
    row->SetTaticsOption(tactics.m_TaticsEffectList[1]);
    EXPECT_TRUE(row->m_Desc->GetText().starts_with("[55FF55]"));
    // Values are kept in tenths: 155 is worded as 15.5 percent, and the 150 above as 15 points.
    EXPECT_TRUE(row->m_Desc->PlainText().ends_with("+15.5%"));
}

}  // namespace
