/*
 * Checks the damage of a blow step by step: odds to miss and to be critical, the attack channels,
 * multipliers, shields, counters and the arcs of shots. Most tests set up two lines with Line,
 * change stat rows or unit state, script the dice and strike, then compare the result with a sum
 * worked out by hand. An unchanged blow does 500, an attack of 1000 less a defence of 500, and
 * nearly all expected values build on that. Scripted dice are drawn in order, the miss first, then
 * the critical, then any special chance, so a script only fits if that order holds.
 */
#include "battle/units/effects/WeaponObject.h"
#include "tests/battle/units/UnitTest.h"

namespace {

using Damage = UnitTest;

TEST_F(Damage, MissesAndCriticalsComeAtTheirOdds) {
    struct Case {
        const char* targetSpeed;
        const char* attackerStat;
        double miss;
        double critical;
    };
    Line();
    // The expected odds follow the target's share of the two stats added together: half of it for
    // a critical and 4/15 of it for a miss. 200 against 100 has a share of 2/3, giving 0.3333 and
    // 0.1778. Neither falls below 0.05, which is also the answer when both stats are 0.
    for (const Case& odds :
         {Case{"100", "100", 0.1333, 0.25}, Case{"200", "100", 0.1778, 0.3333}, Case{"100", "300", 0.0667, 0.125},
          Case{"1", "9000", 0.05, 0.05}, Case{"0", "0", 0.05, 0.05}}) {
        SCOPED_TRACE(fmt::format("{} against {}", odds.attackerStat, odds.targetSpeed));
        Row(Foe()).hr_speed = odds.targetSpeed;
        // One value goes into both of the attacker's stats, so a single number drives both odds.
        Row(Ally()).hr_speed = Row(Ally()).hr_critical = odds.attackerStat;
        const auto resolve = [&](double missDie, double criticalDie) {
            Random::Game().Script({missDie, criticalDie});
            const auto hit = MakeShared<DamageProcessor>();
            hit->SetCharacter(Ally(), Foe());
            return hit;
        };
        // High dice succeed: at odds of 0.1333 a die of 0.8677 misses and 0.8657 does not. The
        // critical checks use 0 for the first die so that the blow lands.
        EXPECT_TRUE(resolve(1.001 - odds.miss, 0)->m_bMiss);
        EXPECT_FALSE(resolve(0.999 - odds.miss, 0)->m_bMiss);
        EXPECT_TRUE(resolve(0, 1.001 - odds.critical)->m_bCritical);
        EXPECT_FALSE(resolve(0, 0.999 - odds.critical)->m_bCritical);
    }
}

TEST_F(Damage, ACriticalBlowGoesByTheTwoCriticalStatsOnlyAgainstHeroes) {
    Line();
    const auto critical = [&](const char* attacker, const char* target) {
        Row(Ally()).hr_critical = attacker;
        Row(Foe()).hr_critical = target;
        Random::Game().Script({0, 0.999});
        return Strike()->m_fDamage;
    };
    // The multiplier is 2 plus (attacker / target x 0.5 - 0.5): 200 / 100 adds 0.5. For 900 / 100
    // that would add 4, but the bonus stops at 1.2. Zero stats add nothing.
    EXPECT_FLOAT_EQ(critical("200", "100"), 500 * 2.5f);
    EXPECT_FLOAT_EQ(critical("900", "100"), 500 * 3.2f);
    EXPECT_FLOAT_EQ(critical("0", "0"), 500 * 2);
    // 50 / 200 x 0.5 - 0.5 = -0.375
    EXPECT_FLOAT_EQ(critical("50", "200"), 500 * 1.625f);
    m_hFoes->m_bHuman = false;
    Ally()->BASE_DATA.m_fCriticalDamage = 40;
    // Against a side that is not human the stats no longer matter, and 2 + 40% remains.
    EXPECT_FLOAT_EQ(critical("900", "100"), 500 * 2.4f);
}

TEST_F(Damage, AProcFiresBelowAHundredTimesItsPercentAndNeverUnderATenth) {
    struct Case {
        float percent;
        double die;
        bool fires;
    };
    // The die is a share of the rolls 0 to 9999; 0.1 x 100 is exactly 10 in single precision.
    for (const Case& roll : {Case{25, 0.24995, true}, Case{25, 0.25, false}, Case{0.1f, 0.00095, true},
                             Case{0.1f, 0.001, false}, Case{100, 0.99995, true}}) {
        // 25 percent means rolls below 2500: a die of 0.24995 gives 2499 and fires, 0.25 gives
        // 2500 and does not.
        SCOPED_TRACE(fmt::format("{} at {}", roll.percent, roll.die));
        Random::Game().Script({roll.die});
        EXPECT_EQ(DamageProcessor::CalcRatio(roll.percent), roll.fires);
    }
    // Below a tenth it does not even draw.
    Random::Game().Script({0, 0.99});
    EXPECT_FALSE(DamageProcessor::CalcRatio(0.09f));
    // Proves that nothing was drawn: this call gets the 0 and fires. Had the one before taken it,
    // the 0.99 left over would be a roll of 9900 and fail.
    EXPECT_TRUE(DamageProcessor::CalcRatio(1));
}

TEST_F(Damage, WithoutATargetABlowIsCriticalAtFifteenPercentAndDoesNothing) {
    Line();
    for (const auto& [die, critical] : {std::pair{0.8501, true}, std::pair{0.8499, false}}) {
        // The one die goes to the critical, with no roll for a miss before it. The line is at
        // 0.85.
        Random::Game().Script({die});
        const auto hit = MakeShared<DamageProcessor>();
        hit->SetCharacter(Ally(), {});
        EXPECT_FALSE(hit->m_bMiss);
        EXPECT_EQ(hit->m_bCritical, critical);
        EXPECT_EQ(hit->m_fDamage, 0);
    }
}

struct SureBlow : UnitTest {
    // Only story group 2 is answered with yes, and only after a test has set m_bTutorial.
    bool IsUnderStory(int group) override { return m_bTutorial && group == 2; }

    bool Lands(int code, bool skill, bool ignoreMiss) {
        Ally()->BASE_DATA.Code = code;
        // A die that misses at any odds, the lowest being 0.05, so a landed blow must come from an
        // exemption.
        Random::Game().Script({0.99});
        const auto hit = MakeShared<DamageProcessor>();
        // Both flags go in before SetCharacter, which makes the decision.
        hit->m_bSkill = skill;
        hit->m_bIgnoreMiss = ignoreMiss;
        hit->SetCharacter(Ally(), Foe());
        return !hit->m_bMiss;
    }

    bool m_bTutorial = false;
};

TEST_F(SureBlow, ABossSkillAnIgnoredMissAndTheFirstTutorialNeverMiss) {
    Line();
    EXPECT_FALSE(Lands(kKnight, true, false));
    EXPECT_TRUE(Lands(HeroCodes::kGravemaw, true, false));
    // The exemption needs both the boss and the skill: a plain blow by the same unit misses.
    EXPECT_FALSE(Lands(HeroCodes::kGravemaw, false, false));
    EXPECT_TRUE(Lands(HeroCodes::kBerrybop, true, false));
    EXPECT_TRUE(Lands(kKnight, false, true));
    // Comes last, since from here on even a plain blow by the knight lands.
    m_bTutorial = true;
    EXPECT_TRUE(Lands(kKnight, false, false));
}

TEST_F(Damage, EveryStepOfTheFormulaInOneBlow) {
    Line();
    m_nGameType = eGameType::MainPVP;
    DamageProcessor::DAMAGE_RATIO = 1.5f;
    HeroCode& attacker = Row(Ally());
    attacker.hr_attack_normal = "1200";
    attacker.hr_attack_skill = "400";
    attacker.hr_attack_magic = "300";
    attacker.hr_critical = "150";
    attacker.fIncreaseDamageRatio = 10;
    HeroCode& target = Row(Foe());
    target.hr_defence_normal = "500";
    target.hr_defence_skill = "100";
    target.hr_defence_magic = "600";
    // Scales all three defences: 500 to 400, 100 to 80 and 600 to 480. The last is more than the
    // magic attack of 300, so that channel falls back to a tenth, 30.
    Foe()->BASE_DATA.DEFENCE_RATIO = 0.8f;
    Foe()->BASE_DATA.m_fDecreaseDamage = 20;
    Ally()->BASE_DATA.m_fClosedDamage = 10;
    Ally()->BASE_DATA.m_fAllDamage = 5;
    Ally()->BASE_DATA.m_fCriticalDamage = 15;
    State(Ally()).m_nAttackLevel = 2;
    Random::Game().Script({0, 0.999});

    // Channels 1200 - 400, 400 - 80 and a tenth of 300 make 1150; x 1.5 for the late turn, x 1.15 for close range,
    // x 0.8 for toughness, x (2 + 0.25 + 0.15) for the critical, x 1.15 for the level, x 2 between players and x 1.1.
    EXPECT_NEAR(Strike()->m_fDamage, 9636.264f, 0.01);
}

TEST_F(Damage, LarksGuardThinsTheSkillChannelMoreForAnExtraHit) {
    Line({.code = kKnight}, {.code = HeroCodes::kFenna, .partnerGrade = 1});
    Row(Ally()).hr_attack_skill = "200";
    // The guard takes a tenth off the skill channel only: 500 + 180 = 680. For the extra hit it
    // takes 45%, so 610 x 0.3 = 183.
    EXPECT_NEAR(Strike()->m_fDamage, 500 + 200 * 0.9f, 0.01);
    // An extra hit lands with 0.3 of its strength.
    EXPECT_NEAR(Strike(true)->m_fDamage, (500 + 200 * 0.55f) * 0.3f, 0.01);
}

TEST_F(Damage, AnAttackerFollowsUpTwoMissesATurn) {
    Line();
    Row(Ally()).fMissingAttackRatio = 50;
    // Three pairs of a miss and a winning chance. The third pair is as good as the others, so only
    // the limit can stop that follow-up.
    Random::Game().Script({0.99, 0, 0.99, 0, 0.99, 0});
    for (const bool followedUp : {true, true, false}) EXPECT_EQ(Strike()->m_bMissingAttack, followedUp);
    EXPECT_FLOAT_EQ(Lost(Foe()), 2 * 500);
}

TEST_F(Damage, LightningGetsAHundredthThroughAnySkillDefence) {
    Line();
    Row(Foe()).hr_defence_skill = "500";
    const auto lightning = [&](float attack, bool doubled) {
        const auto hit = MakeShared<DamageProcessor>();
        hit->CalcSimpleSkillDamage(attack, Foe(), doubled);
        return hit->m_fDamage;
    };
    EXPECT_FLOAT_EQ(lightning(800, false), 300);
    EXPECT_FLOAT_EQ(lightning(800, true), 600);
    // 100 - 500 is below nothing, so a hundredth of the attack lands. Doubling comes after that
    // minimum, hence 2 and not 1 below.
    EXPECT_FLOAT_EQ(lightning(100, false), 1);
    EXPECT_FLOAT_EQ(lightning(100, true), 2);
}

TEST_F(Damage, AHitFillsBothGaugesAndAMissOnlyTheAttackers) {
    Line();
    Ally()->BASE_DATA.m_fExtraAttackSkillPoint = 1;
    Strike();
    Strike(true);
    Random::Game().Script({0.99});
    Strike();

    EXPECT_EQ(State(Ally()).m_fSP, 80);
    // The 20 comes from the first blow alone; neither the extra hit nor the miss feeds the
    // target's gauge.
    EXPECT_EQ(State(Foe()).m_fSP, 20);
    EXPECT_FLOAT_EQ(Lost(Foe()), 500 + 150);
    // The hero's record counts the damage of both landed hits, 500 and 500 x 0.3.
    EXPECT_FLOAT_EQ(Session().GetHeroData(TestDecks::kFirstAlly)->GAMERESULT_DAMAGE, 650);
}

// One change to a standard blow and what each side should lose by it. prepare is a bare function
// pointer, so its lambdas cannot capture anything and work through the battle passed in.
struct Factor {
    const char* name;
    void (*prepare)(UnitTest& battle);
    float foeLoses;
    float allyLoses = 0;
};

// A chance of 50 comes up with the plain die.
const Factor kFactors[] = {
    {"Plain", [](UnitTest&) {}, 500},
    {"ThreeChannels",
     [](UnitTest& t) {
         t.Row(t.Ally()).hr_attack_skill = t.Row(t.Ally()).hr_attack_magic = "300";
         // Channels are reduced separately and then added: 1000 - 500, 300 - 0 and 300 - 100.
         t.Row(t.Foe()).hr_defence_magic = "100";
     },
     500 + 300 + 200},
    {"TenthGetsThrough", [](UnitTest& t) { t.Row(t.Foe()).hr_defence_normal = "2000"; }, 100},
    {"Pierced", [](UnitTest& t) { t.Row(t.Ally()).fIgnoreArmorRatio = 50; }, 750},
    {"PiercedBelowNothing",
     [](UnitTest& t) {
         t.Row(t.Ally()).fIgnoreArmorRatio = 50;
         // Piercing is subtracted from this ratio: 0.4 - 0.5 falls below 0 and is held there, so
         // the whole attack of 1000 lands. Halving the 0.4 would leave 900. In the row above, 1 -
         // 0.5 keeps 250 of the defence.
         t.Foe()->BASE_DATA.DEFENCE_RATIO = 0.4f;
     },
     1000},
    {"StrongIce",
     [](UnitTest& t) {
         // Strong ice makes the target take 1.3 times as much.
         t.Actor(t.Foe()).SetIce(true, true, false, CharacterAnimator::kStrongIce);
         t.RunSeconds(2);
     },
     650},
    {"Chaos", [](UnitTest& t) { t.Actor(t.Ally()).SetChaos(true, false); }, 150},
    {"LateInTheBattle", [](UnitTest&) { DamageProcessor::DAMAGE_RATIO = 4; }, 2000},
    {"RangeBonus",
     [](UnitTest& t) {
         t.Ally()->BASE_DATA.m_fClosedDamage = 20;
         t.Ally()->BASE_DATA.m_fAllDamage = 10;
         // Must have no effect: this attacker fights at close range, so only 20 + 10 count.
         t.Ally()->BASE_DATA.m_fLongDistDamage = 99;
     },
     650},
    {"Toughness", [](UnitTest& t) { t.Foe()->BASE_DATA.m_fDecreaseDamage = 30; }, 350},
    {"BuildUp", [](UnitTest& t) { t.Ally()->BASE_DATA.m_fIncreaseDamagePlus = 60; }, 700},
    {"SecondLevel", [](UnitTest& t) { t.State(t.Ally()).m_nAttackLevel = 2; }, 575},
    {"ThirdLevel", [](UnitTest& t) { t.State(t.Ally()).m_nAttackLevel = 3; }, 650},
    {"Death", [](UnitTest& t) { t.Ally()->BASE_DATA.m_CharacterType = eCharacterType::Death; }, 1500},
    {"Arena", [](UnitTest& t) { t.m_nGameType = eGameType::MainPVP; }, 1000},
    {"Fierce", [](UnitTest& t) { t.Row(t.Ally()).fIncreaseDamageRatio = 20; }, 600},
    {"SplashGuardSparesAPlainBlow",
     [](UnitTest& t) {
         // Does nothing here, where only the attacker's 20% shows. The same guard does cut a
         // follow-up after a miss, 500 x 0.6, further down.
         t.Row(t.Foe()).fDecreaseSplashDamage = 40;
         t.Row(t.Ally()).fIncreaseDamageRatio = 20;
     },
     600},
    {"Blocked", [](UnitTest& t) { t.Row(t.Foe()).fDecreaseDamageRatio = 50; }, 250},
    {"CrushingCritical",
     [](UnitTest& t) {
         t.Row(t.Ally()).fCriticalOverRatio = 50;
         // No miss, a critical, and a winning chance for the doubling: 500 x 2 x 2.
         Random::Game().Script({0, 0.99, 0});
     },
     2000},
    {"Counter", [](UnitTest& t) { t.Row(t.Foe()).fCountAttackRatio = 50; }, 500, 250},
    {"NoCounterWhileStunned",
     [](UnitTest& t) {
         t.Row(t.Foe()).fCountAttackRatio = 50;
         t.Actor(t.Foe()).SetStun(true, false);
     },
     500},
    {"LifeDrain",
     [](UnitTest& t) {
         t.Row(t.Foe()).fCountHPRatio = 50;
         t.Ally()->BASE_DATA.m_CharacterRange = eCharacterRange::Long;
         // Leaves room for the healing. The target is 1000 down, loses 500 and takes back 100, the
         // same 100 that the attacker loses.
         t.State(t.Foe()).m_fHP -= 1000;
     },
     1000 - 100 + 500, 100},
    {"FollowUpAfterAMiss",
     [](UnitTest& t) {
         t.Row(t.Ally()).fMissingAttackRatio = 50;
         t.Row(t.Foe()).fDecreaseSplashDamage = 40;
         Random::Game().Script({0.99, 0});
     },
     300},
    {"ScarecrowMisses", [](UnitTest& t) { t.Actor(t.Ally()).SetScarecrow(true); }, 0},
    {"ScarecrowIsFrail", [](UnitTest& t) { t.Actor(t.Foe()).SetScarecrow(true); }, 750},
    {"Invisible", [](UnitTest& t) { t.Actor(t.Foe()).SetInvisible(true); }, 0},
    {"BothShields",
     [](UnitTest& t) {
         t.Actor(t.Foe()).SetShield(true, true, 50, eShieldType::White);
         // The shields multiply: the unit's own leaves 250 of the 500 and the team's leaves 0.8 of
         // that.
         t.m_hFoes->SetGlobalShield();
     },
     200},
    {"RowansShield", [](UnitTest& t) { t.m_hFoes->SetArthurShield(); }, 0},
    {"RedShield", [](UnitTest& t) { t.Actor(t.Foe()).SetShield(true, true, 20, eShieldType::Red); }, 100, 150},
    {"BarrierTakesTheWholeHit", [](UnitTest& t) { t.State(t.Foe()).m_fTP = 100; }, 0},
};

struct DamageFactor : UnitTest, testing::WithParamInterface<Factor> {};

TEST_P(DamageFactor, ScalesTheBlow) {
    Line();
    // Runs after Line, because it needs the units, and just before the blow, so that the dice it
    // scripts are still there to be drawn.
    GetParam().prepare(*this);
    Strike();
    EXPECT_NEAR(Lost(Foe()), GetParam().foeLoses, 0.01);
    EXPECT_NEAR(Lost(Ally()), GetParam().allyLoses, 0.01);
}

// The row's name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, DamageFactor, testing::ValuesIn(kFactors),
                         [](const auto& row) { return row.param.name; });

TEST_F(Damage, GarricksPartnerStopsTheNormalChannel) {
    Line({.code = kKnight}, {.code = HeroCodes::kGarrick, .partnerGrade = 4});
    Row(Ally()).hr_attack_magic = "70";
    Strike();
    // Not even the usual tenth of the normal attack remains; the 70 is the magic channel alone.
    EXPECT_FLOAT_EQ(Lost(Foe()), 70);
}

TEST_F(Damage, APartnerScalesOneChannelForItsWholeTeam) {
    Line({.code = HeroCodes::kMirabel, .partnerGrade = 7}, {.code = HeroCodes::kKestrel, .partnerGrade = 1});
    // A scarecrow takes half as much again, which would spoil the sum below.
    Actor(Foe(1)).SetScarecrow(false);
    Row(Ally(1)).hr_attack_magic = "100";
    // Both are the second in their line, not the heroes who bring the partners, so the scaling
    // must come from the team: 350 + 130 = 480.
    Actor(Foe(1)).SetDamage(Ally(1), {}, false);
    EXPECT_FLOAT_EQ(Lost(Foe(1)), 500 * 0.7f + 100 * 1.3f);
}

TEST_F(Damage, BrunnasPartnerSpoilsASkillAndAnswersInFull) {
    Line({.code = kKnight}, {.code = HeroCodes::kBrunna, .partnerGrade = 4});
    State(Ally()).m_fSP = 100;
    EXPECT_FALSE(Strike()->m_bSkill);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Lost(Ally()), 500);
    // The gauge is spent although the skill never came off.
    EXPECT_EQ(State(Ally()).m_fSP, 0);
}

TEST(Shot, AnArcLandsOnItsTargetAndNoneIsFoundAboveTheLaunchLine) {
    const std::optional<Vec2> level = WeaponObject::GetVelocity({200, 0}, {0, 0}, 45);
    ASSERT_TRUE(level);
    // The range of a throw at 45 degrees is 2 vx vy / g.
    EXPECT_NEAR(2 * level->x * level->y / WeaponObject::kGravity, -200, 0.01);
    // With no gravity at all a shot at 35 degrees would be about 70 up after 100 across, so 71 is
    // out of reach. In the next line there is no distance across to cover.
    EXPECT_FALSE(WeaponObject::GetVelocity({0, 0}, {100, 71}, 35));
    EXPECT_FALSE(WeaponObject::GetVelocity({0, 50}, {0, 0}, 35));
}

TEST_F(Damage, ACannonBallThatNoArcCanReachFliesStraightAndLands) {
    constexpr int kCannoneer = 21;
    Line({.code = kCannoneer});
    // Far above the launch line: no throw at its angle comes down there.
    m_hFoes->GetNode().SetY(600);
    TakeTurn(Ally());
    // GetVelocity has no answer here, so the full 500 shows that the shot still arrived by other
    // means.
    EXPECT_FLOAT_EQ(Lost(Foe()), 500);
}

}  // namespace
