/*
 * Plays skills through real units and compares what they leave behind with tables of expected
 * values. A table row names a skill, its strength, the hero who uses it and a list of probes,
 * small functions that each read one number from the battle. The three table fixtures differ in
 * what sets the skill off: a turn with a full gauge, the breaking of a barrier, or the partner's
 * opening move. The tests after them cover what one row cannot hold, such as several skills at
 * once, scripted rolls, chains that must end and the tooltip card. Probes run in the order listed,
 * and some of them move the battle on by a tick.
 */
#include "battle/units/skills/SkillController.h"
#include "battle/units/skills/SkillTooltip.h"
#include "engine/widgets/Label.h"
#include "tests/battle/units/UnitTest.h"
#include "tests/support/engine/ExpectedErrors.h"

namespace {

using enum eSkillType;
using namespace HeroCodes;

constexpr int kCannoneer = 21;

/// What to look at once the skill has played out.
using Probe = float (*)(UnitTest& battle);

// The index is a template argument because a Probe is a bare function pointer and has no room to
// carry one.
template <int Index>
float FoeLost(UnitTest& t) {
    return t.Lost(t.Foe(Index));
}
template <int Index>
float AllyLost(UnitTest& t) {
    return t.Lost(t.Ally(Index));
}
// Reads any member of the playing state as a float, so flags, enums and gauges fit the same table:
// true reads as 1 and a shield type as its number.
template <auto Member, int Index = 0>
float OfFoe(UnitTest& t) {
    return static_cast<float>(t.State(t.Foe(Index)).*Member);
}
template <auto Member, int Index = 0>
float OfAlly(UnitTest& t) {
    return static_cast<float>(t.State(t.Ally(Index)).*Member);
}
// Changes the battle before it reads it, so each use in a row counts as one more tick. SlowHealing
// lists it twice: the loss is still 5000 after the first tick, which the heal skips, and 4000
// after the second.
template <Probe Then>
float AfterATick(UnitTest& t) {
    t.m_hAllies->CheckDurability();
    t.m_hFoes->CheckDurability();
    return Then(t);
}

using P = CharacterData_Playing;

struct Skill {
    const char* name;
    eSkillType type;
    // Its meaning depends on the skill. For BigSword 60 is the percentage that reaches the
    // neighbour, 500 x 0.6 = 300; for Healing 10 is a share of full health, 1000 of 10,000; for
    // MultiShot 2 is the number of extra shots.
    float value;
    // Checked from first to last. A reading that must come before a tick has to stand before the
    // AfterATick entries, as the 100 of Inferno stands before its 300.
    std::vector<std::pair<Probe, float>> outcomes;
    TestHero hero = {.code = UnitTest::kKnight};
};

// Every ally starts 5,000 down, and every foe with 50 skill points. A landed blow adds 30 and 20 to the gauges.
const Skill kSkills[] = {
    {"BigSword", BigSword, 60, {{FoeLost<0>, 500}, {FoeLost<1>, 300}, {FoeLost<2>, 0}}},
    {"BigSwordOfTopRowan",
     BigSword,
     60,
     {{FoeLost<2>, 600}, {[](UnitTest& t) -> float { return t.m_hAllies->IsArthurShield(); }, 1}},
     {.code = kRowan, .rarity = 6, .costume = 9}},
    {"MultiShot", MultiShot, 2, {{FoeLost<0>, 500 + 2 * 375}, {[](UnitTest&) { return Time::Scale(); }, 1}}},
    {"MultiShotFromAfar",
     MultiShot,
     2,
     {{FoeLost<0>, 500 + 2 * 375}, {[](UnitTest&) { return Time::Scale(); }, 1}},
     {.code = UnitTest::kArcher}},
    {"MultiShotOfTopKestrel", MultiShot, 1, {{FoeLost<2>, 500 * 0.42f}}, {.code = kKestrel, .rarity = 6, .costume = 8}},
    {"RainOfFennaAndLark", RainShot, 6, {{FoeLost<2>, 2 * 100}}, {.code = kFenna, .partnerGrade = 4}},
    {"Shield", Shield, 30, {{OfAlly<&P::m_fShieldValue>, 0.3f}, {OfAlly<&P::m_ShieldType>, 1}}},
    {"RedShield", RedShield, 30, {{OfAlly<&P::m_ShieldType>, 2}}},
    {"GoldenShield", GoldenShield, 30, {{OfAlly<&P::m_ShieldType>, 3}}},
    {"GreenShield", GreenShield, 30, {{OfAlly<&P::m_ShieldType>, 4}}},
    {"TeamShield", AphroditeShield, 0, {{[](UnitTest& t) -> float { return t.m_hAllies->IsGlobalShield(); }, 1}}},
    {"Healing", Hilling, 10, {{AllyLost<0>, 4000}, {AllyLost<2>, 4000}}},
    {"SelfHealing", Hilling_Self, 10, {{AllyLost<0>, 4000}, {AllyLost<2>, 5000}}},
    {"SlowHealing", DotHilling, 10, {{AfterATick<AllyLost<2>>, 5000}, {AfterATick<AllyLost<2>>, 4000}}},
    {"Restoration", Restoration, 20, {{AllyLost<1>, 3000}, {OfAlly<&P::m_bStun, 1>, 0}}},
    {"GivingBlood", MesureRadicale, 10, {{AllyLost<0>, 5000 + 1000 - 3000}}},
    {"Ice", Ice, 0, {{OfFoe<&P::m_bIce>, 1}, {OfFoe<&P::m_bIce, 1>, 0}}},
    {"Blizzard", Blizzard, 50, {{OfFoe<&P::m_bIce, 2>, 1}, {FoeLost<2>, 100}}},
    {"FrozenWorld",
     FronzenWorld,
     0,
     {{[](UnitTest& t) -> float { return t.Actor(t.Foe(2)).IsURIce(); }, 1}, {FoeLost<2>, 700}}},
    {"Stun", Stun, 0, {{OfFoe<&P::m_bStun>, 1}, {FoeLost<0>, 500}}},
    {"Hammer", Stun_Hammer, 80, {{FoeLost<1>, 400}, {FoeLost<2>, 0}}},
    {"Inferno", Inferno, 40, {{FoeLost<2>, 100}, {AfterATick<FoeLost<2>>, 300}}},
    {"Poison", Poison, 40, {{FoeLost<2>, 0}, {AfterATick<FoeLost<2>>, 200}}},
    {"PoisonRain", PoisonRain, 20, {{[](UnitTest& t) { return t.Foe(2)->BASE_DATA.DEFENCE_RATIO; }, 0.8f}}},
    {"CheerUp", CheerUp, 25, {{OfAlly<&P::m_fSP>, 55}, {OfAlly<&P::m_fSP, 2>, 25}}},
    {"GaugeUp", SP_Up, 25, {{OfAlly<&P::m_fSP>, 55}}},
    {"GaugeDown", SP_Down, 25, {{OfFoe<&P::m_fSP>, 45}, {OfFoe<&P::m_fSP, 2>, 50}}},
    {"Pulse", EMP, 25, {{OfFoe<&P::m_fSP, 2>, 25}}},
    {"Rain", RainShot, 20, {{FoeLost<0>, 500 + 700}, {FoeLost<2>, 600}}, {.code = UnitTest::kArcher}},
    {"RainOfCannonBalls", RainShot, 4, {{FoeLost<0>, 500 + 200}, {FoeLost<2>, 100}}, {.code = kCannoneer}},
    {"Snipe", Snipe, 300, {{FoeLost<0>, 500 + 1500}}, {.code = UnitTest::kArcher}},
    {"Storm", PsionicStorm, 200, {{FoeLost<0>, 500 + 1000}}, {.code = UnitTest::kArcher}},
    {"SnipeWithoutAShot", Snipe, 300, {{FoeLost<0>, 500}}},
    {"LastSnipe", LastSnipe, 200, {{FoeLost<2>, 1000}, {OfFoe<&P::m_bStun, 2>, 1}}},
    {"Bomb", PlantBomb, 0, {{OfFoe<&P::m_bPlantBomb>, 1}}},
    {"Summon", DeathSummon, 10, {{[](UnitTest& t) -> float { return t.Ally(3)->BASE_DATA.Code; }, kDeath}}},
    {"SureCritical", CriticalAttack, 0, {{FoeLost<0>, 1000}}},
    {"SureHit", SpeedAttack, 0, {{FoeLost<0>, 500}}},
    {"Throw", Throw, 0, {{[](UnitTest& t) { return t.Actor(t.Foe()).GetNode().Position().x; }, 163}}},
    {"Invisible", Invisible, 0, {{OfAlly<&P::m_bInvisible>, 1}}},
    {"Ghost", GhostInvisible, 0, {{OfAlly<&P::m_bInvisible>, 1}, {OfAlly<&P::m_bInvisible, 2>, 0}}},
    {"Lock", LockSkill, 10, {{OfFoe<&P::m_bLockSkill>, 1}, {OfFoe<&P::m_bLockSkill, 2>, 0}, {FoeLost<2>, 100}}},
    {"Chaos", Chaos, 50, {{OfFoe<&P::m_bChaos, 2>, 1}, {OfFoe<&P::m_bStun, 2>, 1}, {FoeLost<2>, 250}}},
    {"RewardSkillOnlyStrikes", GodOfMoney, 10, {{FoeLost<0>, 500}}},
};

struct SkillTable : UnitTest, testing::WithParamInterface<Skill> {};

TEST_P(SkillTable, PlaysOutInOneTurn) {
    const Skill& skill = GetParam();
    Line(skill.hero);
    for (int i = 0; i < 3; ++i) {
        // Leaves 5000 missing, so that healing shows and cannot reach the maximum unnoticed.
        State(Ally(i)).m_fHP = 5000;
        State(Foe(i)).m_fSP = 50;
    }
    // Gives Restoration a stun to lift; its row expects the flag to be gone.
    Actor(Ally(1)).SetStun(true, false);
    Ally()->BASE_DATA.AddSkillData(1, skill.type, skill.value);
    // A full gauge makes the turn a skill turn and is spent by it. What the rows read afterwards
    // is new: for CheerUp 30 from the blow + 25 from the skill = 55. A foe hit by GaugeDown ends
    // at 50 + 20 - 25 = 45.
    State(Ally()).m_fSP = 100;

    TakeTurn(Ally());
    // Gives effects that come after the end of the turn time to arrive before the probes look.
    RunSeconds(1.5f);
    for (const auto& [probe, expected] : skill.outcomes) EXPECT_NEAR(probe(*this), expected, 0.01);
}

INSTANTIATE_TEST_SUITE_P(All, SkillTable, testing::ValuesIn(kSkills), [](const auto& row) { return row.param.name; });

// The type None and the value 0 are only fillers here, since Soul reads just the hero and the
// outcomes of a row.
const Skill kSoulSkills[] = {
    {"Garrick", None, 0, {{OfAlly<&P::m_fShieldValue, 2>, 0.15f}}, {.code = kGarrick}},
    {"Kestrel", None, 0, {{OfAlly<&P::m_fSP, 2>, 100}}, {.code = kKestrel}},
    {"Brunna", None, 0, {{OfFoe<&P::m_bStun, 2>, 1}}, {.code = kBrunna}},
    {"Rowan", None, 0, {{FoeLost<0>, 500}, {FoeLost<2>, 500}}, {.code = kRowan}},
    {"Fenna", None, 0, {{FoeLost<0>, 400}, {FoeLost<2>, 300}}, {.code = kFenna}},
    {"Neve", None, 0, {{OfFoe<&P::m_bIce, 2>, 1}}, {.code = kNeve}},
    {"Ashka", None, 0, {{AfterATick<FoeLost<2>>, 100 + 175}}, {.code = kAshka}},
    {"Pascal", None, 0, {{OfFoe<&P::m_fSP, 2>, 0}}, {.code = kPascal}},
    {"Mirabel", None, 0, {{AllyLost<2>, 0}}, {.code = kMirabel}},
    {"Corvin", None, 0, {{AllyLost<1>, 8000}}, {.code = kCorvin}},
    {"Nettie", None, 0, {{AfterATick<FoeLost<2>>, 210}}, {.code = kNettie}},
};

// Derives from SkillTable only to take the same kind of parameter; the turn played there is not
// part of this test.
struct Soul : SkillTable {};

TEST_P(Soul, AnswersABrokenBarrier) {
    Line(GetParam().hero);
    // A dead ally for Corvin to bring back; his row expects a loss of 8000, which is a return with
    // 2000 of 10,000.
    Kill(Ally(1));
    // The wounded ally is for Mirabel's row, which expects no loss at all, and the foe's gauge of
    // 90 below is for Pascal's, which expects 0.
    State(Ally(2)).m_fHP = 5000;
    State(Foe(2)).m_fSP = 90;
    // A barrier of 1 breaks at the first hit, and the break is what sets the soul off.
    State(Ally()).m_fTP = 1;
    Ally()->BASE_DATA.m_nSoulGrade = 7;

    Actor(Ally()).OnHit(Foe(), {}, false);
    RunSeconds(8);
    for (const auto& [probe, expected] : GetParam().outcomes) EXPECT_NEAR(probe(*this), expected, 0.01);
    // The answer comes outside any turn, so it must not report one as ended.
    EXPECT_EQ(m_nTurnsEnded, 0);
}

INSTANTIATE_TEST_SUITE_P(All, Soul, testing::ValuesIn(kSoulSkills), [](const auto& row) { return row.param.name; });

// Type and value become a skill of the leader here. Maud's row shows the link: a Shield of 40 is
// read back as 0.4. Patch and YoungPatch differ only in grade, 4 and 3, and mark the grade from
// which the scarecrow appears.
const Skill kPartnerSkills[] = {
    {"Wren", None, 0, {{OfAlly<&P::m_ShieldType>, 2}}, {.code = kRowan, .partnerGrade = 1}},
    {"Shade", None, 0, {{OfAlly<&P::m_bInvisible>, 1}}, {.code = kAshka, .partnerGrade = 1}},
    {"Maud", Shield, 40, {{OfAlly<&P::m_fShieldValue>, 0.4f}}, {.code = kGarrick, .partnerGrade = 1}},
    {"Dolly", DeathSummon, 10, {{OfAlly<&P::m_bInvisible, 3>, 1}}, {.code = kCorvin, .partnerGrade = 1}},
    {"Tuuli", None, 0, {{OfFoe<&P::m_bIce, 2>, 1}}, {.code = kNeve, .partnerGrade = 1}},
    {"Patch",
     None,
     0,
     {{OfFoe<&P::m_nScarecrowMode, 1>, 2}, {OfFoe<&P::m_nScarecrowMode, 2>, 0}},
     {.code = kMirabel, .partnerGrade = 4}},
    {"YoungPatch", None, 0, {{OfFoe<&P::m_nScarecrowMode>, 0}}, {.code = kMirabel, .partnerGrade = 3}},
};

struct Partner : SkillTable {};

TEST_P(Partner, OpensTheBattle) {
    Line(GetParam().hero);
    // Dolly's row reads the fourth unit, so a Death that is already there must not take that
    // place.
    m_hAllies->ClearDeathCharactersAllTeam();
    Ally()->BASE_DATA.AddSkillData(1, GetParam().type, GetParam().value);
    // Called directly, so the opening is tested without a turn, a hit or a full gauge.
    Actor(Ally()).m_SkillController->FireSecondHeroSkill(Ally());
    RunSeconds(2);
    for (const auto& [probe, expected] : GetParam().outcomes) EXPECT_NEAR(probe(*this), expected, 0.01);
}

INSTANTIATE_TEST_SUITE_P(All, Partner, testing::ValuesIn(kPartnerSkills),
                         [](const auto& row) { return row.param.name; });

using Skills = UnitTest;

TEST_F(Skills, DynamoDrainsEachFoeOnlyOnARollAboveHalf) {
    Line({.code = kPascal, .partnerGrade = 1});
    for (int i = 0; i < 3; ++i) State(Foe(i)).m_fSP = 50;
    // Rolls of 5001, 5000 and 9999 in 10,000.
    Random::Game().Script({0.50015, 0.5, 0.9999});
    Actor(Ally()).m_SkillController->FireSecondHeroSkill(Ally());
    RunSeconds(2);
    EXPECT_EQ(State(Foe(0)).m_fSP, 20);
    // A roll of exactly 5000 does not count as above half. A drained gauge loses 30, from 50 to
    // 20.
    EXPECT_EQ(State(Foe(1)).m_fSP, 50);
    EXPECT_EQ(State(Foe(2)).m_fSP, 20);
}

TEST_F(Skills, OnlyTheFirstSlotStrikesAndAShieldTakesOneStrike) {
    Line();
    // Each entry is a slot, a skill and its value. Two skills share slot 1, and the stun sits
    // alone in slot 2.
    Ally()->BASE_DATA.m_SkillList = {{1, SpeedAttack, 0}, {1, SpeedAttack, 0}, {2, Stun, 0}};
    Actor(Foe()).SetShield(true, true, 0, eShieldType::White);
    State(Ally()).m_fSP = 100;
    Strike();
    // Slot 1 strikes twice: the shield swallows the first strike and the second does 500. If the
    // stun in slot 2 struck as well, this would be 1000; it only has to leave its effect.
    EXPECT_FLOAT_EQ(Lost(Foe()), 500);
    EXPECT_TRUE(State(Foe()).m_bStun);
}

TEST_F(Skills, LightningStrikesEveryFoeAndDestructionStripsTheirShields) {
    Line();
    // All three allies get a skill attack, so the loss below can be measured against the team's
    // own value.
    for (int i = 0; i < 3; ++i) Row(Ally(i)).hr_attack_skill = "200";
    // A shield of this kind swallows a strike, as in the test above, so the full loss on this foe
    // shows that it was removed before the lightning.
    Actor(Foe(2)).SetShield(true, true, 0, eShieldType::White);
    Ally()->BASE_DATA.m_SkillList = {{1, GodOfDestruction, 0}, {2, Lightning, 0}};
    State(Ally()).m_fSP = 100;
    TakeTurn(Ally());
    // The third foe is out of reach of a plain blow, so its loss is the lightning's alone.
    EXPECT_FLOAT_EQ(Lost(Foe(2)), 2 * m_hAllies->GetTobbleSkillValue(6));
}

TEST_F(Skills, ABossDrawsThreeSkillsForEachSkillHit) {
    Line();
    Ally()->BASE_DATA.Code = kMaelstrom;
    State(Ally()).m_fSP = 100;
    // The critical roll, then rows 16, 2 and 6.
    Random::Game().Script({0, 0.99, 0.06, 0.3});
    Strike();

    std::vector<eSkillType> drawn;
    for (const SkillData& skill : Ally()->BASE_DATA.m_SkillList) drawn.push_back(skill.SKILL_TYPE);
    // The draw replaces the whole list, so the boss ends with exactly these three, in the order of
    // the dice.
    EXPECT_EQ(drawn, (std::vector{PoisonRain, EMP, Shield}));
}

TEST_F(Skills, SkillsThatSetThemselvesOffAgainComeToAnEnd) {
    Line({.code = kKestrel}, {.code = kFenna});
    Ally()->BASE_DATA.AddSkillData(1, MultiShot, 1);
    Foe()->BASE_DATA.AddSkillData(1, RainShot, 4);
    // At 100 the skill is set off again on every chance it gets, so only a limit in the skill
    // itself can bring the turn to an end: here after five extra shots, 500 + 1875 = 2375.
    Ally()->BASE_DATA.m_fFireSkillRatio = 100;
    TakeTurn(Ally());
    EXPECT_FLOAT_EQ(Lost(Foe()), 500 + 5 * 375);

    // The first shot and the arrows of four volleys, each one shorter than the last.
    Foe()->BASE_DATA.m_fFireSkillRatio = 100;
    // Puts the dice back to the plain value, so the second turn does not depend on what the first
    // one drew.
    LoadDice(kPlainDie);
    TakeTurn(Foe());
    RunSeconds(3);
    // The arrows may fall on any of the three, so their losses are added up: 11 blows of 500.
    EXPECT_FLOAT_EQ(Lost(Ally()) + Lost(Ally(1)) + Lost(Ally(2)), (1 + 4 + 3 + 2 + 1) * 500);
}

TEST_F(Skills, TheDyingCurseAndDazzle) {
    Line();
    State(Ally(2)).m_fSP = 80;
    // Neither skill sits in slot 1, and no turn is taken and no gauge filled: the death alone has
    // to set them off.
    Foe()->BASE_DATA.m_SkillList = {{2, DeathCurse, 0}, {3, Flare, 0}};
    Kill(Foe());
    RunSeconds(2);
    EXPECT_EQ(State(Ally(2)).m_fSP, 0);
    EXPECT_TRUE(State(Ally(2)).m_bStun);
}

TEST_F(Skills, ToadflaxPoisonsWithEveryBlow) {
    Line({.code = kToadflax, .grade = 4});
    Strike();
    // Five ticks for a poison of three. The two spare ones would raise the loss if it did not
    // stop.
    for (int tick = 0; tick < 5; ++tick) m_hFoes->CheckDurability();
    EXPECT_FLOAT_EQ(Lost(Foe()), 500 + 3 * 500);
}

TEST_F(Skills, TuuliShattersAShotAndTheTurnStillEnds) {
    Line({.code = kArcher}, {.code = kNeve, .partnerGrade = 4});
    // The partner on the other side can open with ice, and a frozen archer would not shoot at all.
    Actor(Ally()).RemoveAllStatus(true);
    LoadDice(0.1);
    TakeTurn(Ally());
    // All three are counted, so the shot has not simply gone to another foe. TakeTurn has to come
    // to its end too, although nothing landed.
    EXPECT_EQ(Lost(Foe()) + Lost(Foe(1)) + Lost(Foe(2)), 0);
}

TEST_F(Skills, TheCardOfAHeroWordsEachSkillWithItsValue) {
    // The value is passed as text and replaces {0}. The brackets around the name are colour markup
    // for the label.
    EXPECT_EQ(SkillTooltip::GetSkillText("Volley", "Shoots {0} arrows.", "150"),
              "[88FF88]Volley[-] : Shoots 150 arrows.");

    const auto card = Layouts::Instantiate<SkillTooltip>("SkillTooltip", m_hScene.Root());
    card->ShowSkillTooltip(kKnight);
    const auto labels = card->GetNode().GetComponentsInChildren<Label>();
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[0]->GetText(), "Flanny");
    const std::string description = labels[1]->GetText();
    // Only the first and the last skill are compared word for word, so the text between them may
    // change freely. Each entry ends with a blank line, the last one too.
    EXPECT_TRUE(description.starts_with("[88FF88]Second Wind[-] : Recovers 20% of own health.\n\n")) << description;
    EXPECT_TRUE(description.ends_with("grants 15 skill points.\n\n")) << description;
}

struct HeldUnit : UnitTest {
    // Gives the unit the card that the test made. Until a test assigns one, the reference is
    // empty.
    Ref<SkillTooltip> GetSkillTooltip() override { return m_hCard; }
    Ref<SkillTooltip> m_hCard;
};

TEST_F(HeldUnit, RaisesTheCardOnlyWhenEachOfItsSkillsHasARow) {
    Line();
    m_hCard = Layouts::Instantiate<SkillTooltip>("SkillTooltip", m_hScene.Root());
    // Hidden first, so that a card found active afterwards must have been raised by the call.
    m_hCard->SetActive(false);
    Actor(Ally()).OnShowCharacterTooltip();
    EXPECT_TRUE(m_hCard->IsActiveSelf());

    m_hCard->SetActive(false);
    // Points one skill at an id without a row. A single gap is enough to keep the whole card down,
    // and the error has to name the id.
    Session().GetHeroCode(kKnight)->hr_skill3 = "987654";
    // Must exist before the call below, since it can only collect errors that are reported while
    // it is alive.
    const ExpectedErrors errors;
    Actor(Ally()).OnShowCharacterTooltip();
    EXPECT_FALSE(m_hCard->IsActiveSelf());
    EXPECT_TRUE(errors.Contain("987654"));
}

}  // namespace
