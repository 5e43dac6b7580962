/*
 * Plays small battles on a shared fixture to pin what stuns, ice, shields, bombs, labels and the
 * dragon do to units. A test lines up both sides with Line, applies an effect through Actor, moves
 * time on with TakeTurn, Strike or RunSeconds, and reads the result from Lost and State. Timing
 * matters, because several effects take hold or clear only after some seconds of play. The ailment
 * table puts the same round, ally first and then foe, after each status and compares a few probes
 * with expected figures.
 */
#include "battle/flow/teams/DurabilityInfo.h"
#include "battle/units/dragon/DragonSkill.h"
#include "battle/units/effects/AutoDestructObject.h"
#include "battle/units/effects/DamageLabel.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/widgets/Label.h"
#include "tests/battle/units/UnitTest.h"

namespace {

struct Status : UnitTest {
    // The flag is read at the moment of the call, so a test can switch the tutorial on and off
    // between turns of one battle.
    bool IsTutorialStep() override { return m_bTutorial; }

    // Runs on for 1.5 seconds because SetIce alone does not hold a unit yet: one that takes its
    // turn straight after it still strikes.
    void Freeze(const Unit& unit, int type) {
        Actor(unit).SetIce(true, true, true, type);
        RunSeconds(1.5f);
    }

    bool m_bTutorial = false;
};

TEST_F(Status, AKnightRunsUpStrikesAndComesHome) {
    Line();
    TakeTurn(Ally());
    // A second completion of the same turn, which must not be counted: m_nTurnsEnded stays at 1.
    Actor(Ally()).OnCompleteTurn();
    RunSeconds(5);

    EXPECT_EQ(m_nTurnsEnded, 1);
    EXPECT_FLOAT_EQ(Lost(Foe()), 500);
    EXPECT_EQ(Actor(Ally()).GetNode().Position(), State(Ally()).m_BasePosition);
    EXPECT_TRUE(Actor(Ally()).m_Animator->IsPlaying("Idle_Side"));
    // After five seconds the blow's label and its extra effects must be gone again, so nothing
    // piles up over a long battle.
    EXPECT_EQ(Actor(Foe()).DAMAGE_LABEL_INSTANCE_COUNT, 0);
    EXPECT_TRUE(Actor(Foe()).m_ExtraEffectArea->Children().empty());
}

TEST_F(Status, AStunOrIceCostsOneTurnAndStrongIceMayHold) {
    Line();
    // Stun and normal ice are laid on together, and a single turn has to clear both, not one turn
    // for each.
    Actor(Ally()).SetStun(true, true);
    Freeze(Ally(), CharacterAnimator::kNormalIce);
    TakeTurn(Ally());
    EXPECT_TRUE(State(Ally()).IsActive());

    // With the fixture's usual dice the strong ice outlasts a turn and the animation stands still.
    // A roll of 0.6 breaks it, yet that turn is spent as well, which is why the foe has lost
    // nothing after three turns.
    Freeze(Ally(), CharacterAnimator::kStrongIce);
    TakeTurn(Ally());
    EXPECT_TRUE(State(Ally()).m_bIce);
    EXPECT_FALSE(Actor(Ally()).m_Animator->IsPlaying());
    LoadDice(0.6);
    TakeTurn(Ally());
    EXPECT_FALSE(State(Ally()).m_bIce);
    EXPECT_EQ(Lost(Foe()), 0);
}

TEST_F(Status, IceWaitsForTheEndOfAUnitsOwnTurn) {
    Line();
    // Called without the wait in Freeze, so the turn begins before the ice has taken hold. The
    // blow of 500 lands, and the flag is up once the turn and the extra time have passed.
    Actor(Ally()).SetIce(true, true, true, CharacterAnimator::kNormalIce);
    TakeTurn(Ally());
    EXPECT_FLOAT_EQ(Lost(Foe()), 500);
    RunSeconds(1.5f);
    EXPECT_TRUE(State(Ally()).m_bIce);
}

TEST_F(Status, ChaosLastsTwoBlowsAndALockOneSkill) {
    Line();
    Actor(Ally()).SetChaos(true, false);
    // The first two blows deal 150 each, and the third is back at 500 because the chaos is used
    // up, 800 in all.
    for (int blow = 0; blow < 3; ++blow) Strike();
    EXPECT_FLOAT_EQ(Lost(Foe()), 150 + 150 + 500);

    Actor(Ally()).SetLock(true, true);
    // The gauge is full for both strikes. The first is an ordinary blow that uses up the lock and
    // leaves the gauge unspent, so the second can be the skill.
    State(Ally()).m_fSP = 100;
    EXPECT_FALSE(Strike()->m_bSkill);
    EXPECT_TRUE(Strike()->m_bSkill);
}

TEST_F(Status, ABombGoesOffAmongItsCarriersClass) {
    Line();
    // Strike runs first, as an argument, and costs the foe 500. The bomb adds 150 when its carrier
    // takes a turn, which gives 650, and foe 1 loses the 150 alone.
    Actor(Foe()).PlantBomb(true, Strike(), true);
    TakeTurn(Foe());
    EXPECT_FLOAT_EQ(Lost(Foe()), 650);
    EXPECT_FLOAT_EQ(Lost(Foe(1)), 150);
    EXPECT_EQ(Lost(Foe(2)) + Lost(Ally()), 0);
    EXPECT_TRUE(State(Foe()).m_bStun);
}

TEST_F(Status, ResistanceAndTopMirabelShrugAilmentsOff) {
    Line({.code = HeroCodes::kMirabel, .rarity = 6, .costume = 8});
    // At 41 the foe stays active through stun, lock and ice, but chaos still takes. The ally's
    // hero record turns chaos away too.
    Foe()->BASE_DATA.m_fAntiAbnormalCondition = 41;
    for (const Unit& unit : {Ally(), Foe()}) {
        Actor(unit).SetStun(true, true);
        Actor(unit).SetLock(true, true);
        Freeze(unit, CharacterAnimator::kNormalIce);
        EXPECT_TRUE(State(unit).IsActive());
        Actor(unit).SetChaos(true, false);
    }
    EXPECT_FALSE(State(Ally()).m_bChaos);
    EXPECT_TRUE(State(Foe()).m_bChaos);
}

TEST_F(Status, TheStrongerShieldStaysAndItsColourAnswersAHit) {
    Line();
    Actor(Foe()).SetShield(true, true, 30, eShieldType::Green);
    // A shield's number is the percentage it lets through, so 30 is stronger than 50 and must
    // survive this call. The blow of 500 then costs 150; with the weaker shield it would cost 250.
    Actor(Foe()).SetShield(true, true, 50, eShieldType::Simple);
    Strike();
    EXPECT_FLOAT_EQ(Lost(Foe()), 150);
    // The green shield gives 15 on top of the 20 a unit gets for being struck.
    EXPECT_EQ(State(Foe()).m_fSP, 15 + 20);
    EXPECT_FALSE(State(Foe()).m_bShield);

    Actor(Foe()).SetShield(true, true, 30, eShieldType::Golden);
    Strike();
    RunSeconds(2);
    // Two strikes earned the ally 30 each, and the golden shield took 25 back.
    EXPECT_EQ(State(Ally()).m_fSP, 60 - 25);
}

TEST_F(Status, TwoRedShieldsStopThrowingAHitBack) {
    Line();
    Row(Ally()).hr_attack_normal = "1000500";
    // Both shields let 0.1 percent through and throw back 30 percent of the full hit. A full blow
    // of 1000000 costs the foe 1000, the ally 300, the foe 90 and the ally 27. A further return
    // would cost the foe 8.1 more, so the tolerance of 0.1 shows that the chain has ended.
    for (const Unit& unit : {Ally(), Foe()}) Actor(unit).SetShield(true, true, 0.1f, eShieldType::Red);
    Row(Ally()).fMissingAttackRatio = 100;
    Random::Game().Script({0.99});
    Strike();
    EXPECT_NEAR(Lost(Foe()), 1000 + 90, 0.1);
    EXPECT_NEAR(Lost(Ally()), 300 + 27, 0.1);
}

TEST_F(Status, CleansingKeepsTheGoodEffectsAndEndsAPoison) {
    Line();
    m_hFoes->SetPoison(50, Strike());
    Actor(Foe()).SetChaos(true, false);
    Actor(Foe()).SetShield(true, true, 30, eShieldType::White);
    Freeze(Foe(), CharacterAnimator::kStrongIce);

    Actor(Foe()).RemoveAllStatus(false);
    EXPECT_TRUE(State(Foe()).IsActive());
    EXPECT_FALSE(State(Foe()).m_bChaos);
    EXPECT_TRUE(State(Foe()).m_bShield);
    // The poison was set on the whole team, so cleansing foe 0 must end it for foe 2 as well.
    EXPECT_FALSE(Actor(Foe(2)).HasDurability(eSkillType::Poison));
}

TEST_F(Status, BorrowedLooksWearOffAfterTwoCounts) {
    Line({.code = HeroCodes::kRowan});
    const auto ownLook = Actor(Ally()).m_Animator->Library();
    Actor(Ally()).SetScarecrow(true);
    // One turn leaves the borrowed look on with one count to go, and the second brings the unit's
    // own library back.
    TakeTurn(Ally());
    EXPECT_NE(Actor(Ally()).m_Animator->Library(), ownLook);
    TakeTurn(Ally());
    EXPECT_EQ(Actor(Ally()).m_Animator->Library(), ownLook);

    // A call with 0 counts one down. The repeated 8 adds no further counts, so the first 0 leaves
    // the costume on and the next one ends it.
    for (const int costume : {8, 8, 0}) Actor(Ally()).SetCostumeSkill(costume);
    EXPECT_EQ(Ally()->BASE_DATA.Costume, 8);
    Actor(Ally()).SetCostumeSkill(0);
    EXPECT_EQ(Actor(Ally()).m_Animator->Library(), ownLook);
}

TEST_F(Status, ABossTurnedScarecrowStillSpendsItsFullGauge) {
    Line();
    Ally()->BASE_DATA.Code = HeroCodes::kGravemaw;
    Actor(Ally()).SetScarecrow(true);
    State(Ally()).m_fSP = 100;
    TakeTurn(Ally());
    // The full 100 is spent and the blow itself earns 30. A gauge left unspent would not read 30.
    EXPECT_EQ(State(Ally()).m_fSP, 30);
}

TEST_F(Status, AUnitDiesBelowZeroAndComesBackWhenRevived) {
    Line();
    // Exactly the strength of one blow: the first strike leaves 0 health, which is still alive,
    // and the second goes below zero and kills.
    State(Foe()).m_fHP = 500;
    Strike();
    EXPECT_FALSE(Foe()->IsDead());
    Strike();
    // Healing must neither raise the health of a dead unit nor bring it back; that takes Rivival,
    // whose 20 is a percentage and gives 2000 health.
    Actor(Foe()).IncreaseHP(100);
    EXPECT_TRUE(Foe()->IsDead());
    EXPECT_EQ(State(Foe()).m_fHP, 0);
    TakeTurn(Foe());

    Actor(Foe()).Rivival(20);
    RunSeconds(1);
    EXPECT_EQ(State(Foe()).m_fHP, 2000);
    TakeTurn(Foe());
    EXPECT_GT(Lost(Ally()), 0);
}

TEST_F(Status, AUnitKilledByACounterEndsItsTurnUnlessTheTutorialSavesIt) {
    Line();
    Row(Foe()).fCountAttackRatio = 100;
    // The tutorial pass comes first because it leaves the ally alive for the second one. The
    // certain counter would kill a unit with 1 health, but in the tutorial it ends with 2000.
    for (const bool tutorial : {true, false}) {
        m_bTutorial = tutorial;
        State(Ally()).m_fHP = 1;
        TakeTurn(Ally());
        EXPECT_EQ(State(Ally()).m_fHP, tutorial ? 2000 : 0);
    }
}

TEST_F(Status, ASummoningCircleRemovesItself) {
    Line();
    // The Ref turns false once its object is destroyed, so the last check proves the removal
    // without a call on the circle.
    const Ref<SpriteAnimator> circle = Actor(Ally()).ShowSummonEffect({});
    RunSeconds(2);
    EXPECT_FALSE(circle);
}

TEST_F(Status, LabelsOfOneUnitStack) {
    Line();
    Actor(Foe()).ShowHillingLabel(50.9f);
    Actor(Foe()).ShowSPLabel(-25);
    // The same text shown twice gives one label, hence three labels and not four. The heal of 50.9
    // is cut to 50, not rounded up.
    for (int i = 0; i < 2; ++i) Actor(Foe()).ShowTextLabel("#LABEL_EVO_COUNT_ATTACK");

    const auto labels = Actor(Foe()).GetNode().GetComponentsInChildren<DamageLabel>();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->m_NumberLabel->GetText(), "+50");
    EXPECT_EQ(labels[1]->m_NumberLabel->GetText(), "-25");
    EXPECT_EQ(labels[2]->m_TextLabel->GetText(), "Counter!");
    EXPECT_EQ(labels[0]->GetNode().Position().y - labels[2]->GetNode().Position().y, 70);
}

TEST_F(Status, AnEffectHiddenBeforeItsTimeGoesWhenShownAgain) {
    const Ref<AutoDestructObject> effect = Add<AutoDestructObject>();
    // The effect outlives its time while hidden, but the hidden seconds count: a single frame
    // after it is shown again it is gone.
    effect->SetActive(false);
    RunSeconds(6);
    ASSERT_TRUE(effect);
    effect->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(effect);
}

using P = CharacterData_Playing;
using Probe = float (*)(UnitTest& battle);

// The index is a template argument so that each probe is a plain function that fits the Probe
// pointer; a capturing lambda would not.
template <int Index>
float FoeLost(UnitTest& t) {
    return t.Lost(t.Foe(Index));
}
float AllyLost(UnitTest& t) {
    return t.Lost(t.Ally());
}
// The cast lets flags, counts and gauges share one table of floats, with a set flag read as 1.
template <auto Member>
float OfFoe(UnitTest& t) {
    return static_cast<float>(t.State(t.Foe()).*Member);
}
template <auto Member>
float OfAlly(UnitTest& t) {
    return static_cast<float>(t.State(t.Ally()).*Member);
}

// apply runs after the sides are lined up and before the first turn. The outcomes are read when
// both units have had their turns, so a status that a turn uses up is expected as 0.
struct Ailment {
    const char* name;
    void (*apply)(UnitTest& battle);
    std::vector<std::pair<Probe, float>> outcomes;
};

// Ally 0 strikes foe 0 for 500, and then foe 0 ally 0, unless the status says otherwise.
const Ailment kAilments[] = {
    {"Nothing", [](UnitTest&) {}, {{FoeLost<0>, 500}, {AllyLost, 500}}},
    {"Stun",
     [](UnitTest& t) { t.Actor(t.Foe()).SetStun(true, true); },
     {{FoeLost<0>, 500}, {AllyLost, 0}, {OfFoe<&P::m_bStun>, 0}}},
    {"StunResisted",
     [](UnitTest& t) {
         t.Foe()->BASE_DATA.m_fAntiAbnormalCondition = 41;
         t.Actor(t.Foe()).SetStun(true, true);
     },
     {{AllyLost, 500}, {OfFoe<&P::m_bStun>, 0}}},
    {"Ice",
     [](UnitTest& t) {
         t.Actor(t.Foe()).SetIce(true, true, true, CharacterAnimator::kNormalIce);
         t.RunSeconds(1.5f);
     },
     {{FoeLost<0>, 500}, {AllyLost, 0}, {OfFoe<&P::m_bIce>, 0}}},
    {"StrongIceHolds",
     [](UnitTest& t) {
         // Strong ice costs the foe 150 beyond the blow of 500 and is still there after its turn,
         // unlike normal ice.
         t.Actor(t.Foe()).SetIce(true, true, true, CharacterAnimator::kStrongIce);
         t.RunSeconds(1.5f);
     },
     {{FoeLost<0>, 650}, {AllyLost, 0}, {OfFoe<&P::m_bIce>, 1}}},
    {"Chaos",
     [](UnitTest& t) { t.Actor(t.Foe()).SetChaos(true, false); },
     {{AllyLost, 0}, {OfFoe<&P::m_bStun>, 0}, {OfFoe<&P::m_bChaos>, 1}}},
    {"Lock",
     [](UnitTest& t) {
         // With a skill and a full gauge, only the lock keeps this turn to an ordinary blow: 500
         // on foe 0 and nothing on foe 1. The same turn uses the lock up.
         t.Ally()->BASE_DATA.AddSkillData(1, eSkillType::BigSword, 60);
         t.State(t.Ally()).m_fSP = 100;
         t.Actor(t.Ally()).SetLock(true, true);
     },
     {{FoeLost<0>, 500}, {FoeLost<1>, 0}, {OfAlly<&P::m_bLockSkill>, 0}}},
    {"Shield",
     [](UnitTest& t) { t.Actor(t.Foe()).SetShield(true, true, 30, eShieldType::White); },
     {{FoeLost<0>, 150}, {OfFoe<&P::m_bShield>, 0}}},
    {"RedShield",
     [](UnitTest& t) { t.Actor(t.Foe()).SetShield(true, true, 20, eShieldType::Red); },
     {{FoeLost<0>, 100}, {AllyLost, 150 + 500}}},
    {"GreenShield",
     [](UnitTest& t) { t.Actor(t.Foe()).SetShield(true, true, 30, eShieldType::Green); },
     {{FoeLost<0>, 150}, {OfFoe<&P::m_fSP>, 20 + 15 + 30}}},
    {"GoldenShield",
     [](UnitTest& t) { t.Actor(t.Foe()).SetShield(true, true, 30, eShieldType::Golden); },
     {{FoeLost<0>, 150}, {OfAlly<&P::m_fSP>, 30 - 25 + 20}}},
    {"Invisible",
     [](UnitTest& t) { t.Actor(t.Foe()).SetInvisible(true); },
     {{FoeLost<0>, 0}, {AllyLost, 500}, {OfFoe<&P::m_bInvisible>, 0}}},
    {"Bomb",
     [](UnitTest& t) {
         // Building this hit costs the foe no health. The 500 comes from the ally's turn and the
         // 150 from the bomb, which goes off in the foe's turn and leaves it stunned.
         const auto hit = MakeShared<DamageProcessor>();
         hit->SetCharacter(t.Ally(), t.Foe());
         t.Actor(t.Foe()).PlantBomb(true, hit, false);
     },
     {{FoeLost<0>, 500 + 150}, {FoeLost<1>, 150}, {FoeLost<2>, 0}, {AllyLost, 0}, {OfFoe<&P::m_bStun>, 1}}},
    {"Lightning",
     [](UnitTest& t) {
         t.Actor(t.Foe()).SetLightning(true, true);
         t.RunSeconds(1.5f);
     },
     {{AllyLost, 0}, {OfFoe<&P::m_bStun>, 0}}},
    {"LightningOnTheInvisible",
     [](UnitTest& t) {
         // Invisibility has to come first: the lightning then strips it instead of stunning, so
         // the foe can be hit for 500 and strikes back for 500.
         t.Actor(t.Foe()).SetInvisible(true);
         t.Actor(t.Foe()).SetLightning(true, true);
         t.RunSeconds(1.5f);
     },
     {{FoeLost<0>, 500}, {AllyLost, 500}}},
    {"Scarecrow",
     [](UnitTest& t) { t.Actor(t.Ally()).SetScarecrow(true); },
     {{FoeLost<0>, 0}, {AllyLost, 750}, {OfAlly<&P::m_nScarecrowMode>, 1}}},
};

struct AilmentTable : UnitTest, testing::WithParamInterface<Ailment> {};

// For GreenShield the foe's gauge gets 20 for being struck, 15 from the shield and 30 for its own
// blow, 65 in all.
TEST_P(AilmentTable, TellsInOneRound) {
    Line();
    GetParam().apply(*this);
    TakeTurn(Ally());
    TakeTurn(Foe());
    RunSeconds(1.5f);
    for (const auto& [probe, expected] : GetParam().outcomes) EXPECT_NEAR(probe(*this), expected, 0.01);
}

// The row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(All, AilmentTable, testing::ValuesIn(kAilments),
                         [](const auto& row) { return row.param.name; });

TEST_F(Status, AHeldOrFallenUnitsTurnStillTicksBothSidesAndEndsOnce) {
    Line();
    std::vector<Shared<DurabilityInfo>> effects;
    for (const auto& team : {m_hAllies, m_hFoes}) {
        // The reference points into the vector and is good only until the next emplace_back, so it
        // must not be kept beyond this pass.
        const auto& effect = effects.emplace_back(MakeShared<DurabilityInfo>());
        effect->m_hSkillType = eSkillType::DotHilling;
        effect->m_nTurnCnt = 5;
        team->AddDurability(effect);
    }
    // A dead unit's turn and a stunned unit's turn each take one count off both teams' effects, 5
    // to 3, and the additional OnCompleteTurn takes none.
    Kill(Ally(1));
    TakeTurn(Ally(1));
    EXPECT_EQ(State(Ally(1)).m_Status, eCharacterStatus::Idle);
    Actor(Ally(2)).SetStun(true, false);
    TakeTurn(Ally(2));
    Actor(Ally(2)).OnCompleteTurn();
    RunSeconds(1);

    EXPECT_EQ(m_nTurnsEnded, 2);
    EXPECT_EQ(effects[0]->m_nTurnCnt, 3);
    EXPECT_EQ(effects[1]->m_nTurnCnt, 3);
    EXPECT_EQ(Lost(Foe(2)), 0);
}

TEST_F(Status, AThrownUnitStrikesFromWhereItLandedAndThenGoesHome) {
    Line();
    // Copied before the throws, so the checks compare with the first position even if the field
    // were moved.
    const Vec2 home = State(Foe()).m_BasePosition;
    Actor(Foe()).ThrowCharacter();
    EXPECT_FLOAT_EQ(Actor(Foe()).GetNode().Position().x, 163);
    // A second throw starts from the landing place, which must not become the new home.
    Actor(Foe()).ThrowCharacter();
    TakeTurn(Foe());
    EXPECT_EQ(Actor(Foe()).GetNode().Position(), home);
    EXPECT_EQ(State(Foe()).m_BasePosition, home);
    EXPECT_FLOAT_EQ(Lost(Ally()), 500);
}

TEST_F(Status, LowerUnitsAreDrawnInFront) {
    Line();
    Actor(Ally()).GetNode().SetY(12.5f);
    Actor(Ally()).SetSpriteSortingOrder();
    // A height of 12.5 takes off 125, ten for each unit, and 1 more comes off, leaving 879. The
    // higher a unit stands, the lower its order.
    EXPECT_EQ(Actor(Ally()).m_Animator->SortOrder(), 1005 - 125 - 1);
}

using Dragon = UnitTest;

TEST_F(Dragon, GrowsWithTheCreatureAndStrikesOnce) {
    struct Case {
        int level;
        bool limited;
        std::array<int, 4> values;
    };
    for (const Case& row : {Case{1, true, {80, 0, 0, 1000}}, Case{9, false, {120, 0, 0, 1000}},
                            Case{21, true, {125, 30, 0, 1001}}, Case{30, false, {225, 70, 100, 1002}}}) {
        // The level is stored as text and has to be set before the dragon is shown, since its
        // values follow from it.
        Session().PLAYER_INFO->pl_tobble_mainskill = ToText(row.level);
        const auto dragon = Layouts::Instantiate<DragonSkill>("Character/Dragon", m_hScene.Root());
        int strikes = 0;
        dragon->ShowDragonSkill([&] { ++strikes; }, false, row.limited);
        // Copied now because the dragon destroys itself within the seven seconds that follow.
        const DragonSkillValue value = dragon->m_hDragonSkillValue;
        RunSeconds(7);

        EXPECT_EQ((std::array{value.m_nValue1, value.m_nValue2, value.m_nValue3, value.m_nDragonCode}), row.values);
        EXPECT_EQ(strikes, 1);
        EXPECT_FALSE(dragon);
    }
}

}  // namespace
