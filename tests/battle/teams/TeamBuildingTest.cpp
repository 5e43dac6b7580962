/*
 * Builds teams of heroes and monsters and checks where units stand, in what order they act, and
 * how grade, area, mode and companions change their values. The fixture's helpers set up teams,
 * and the tests mostly read the finished units through the team's character list. Values that feed
 * a team, such as hero rows, partner health or the game mode, are changed before it is built.
 * Power and position types are changed afterwards, followed by a call that works out the result
 * anew.
 */
#include <gmock/gmock.h>

#include "battle/flow/creature/TobbleAnimator.h"
#include "battle/flow/teams/TeamRatios.h"
#include "tests/battle/teams/TeamTest.h"
#include "tests/support/engine/ExpectedErrors.h"

namespace {

using namespace HeroCodes;
using testing::ElementsAre;
using TeamBuilding = TeamTest;

// Reads the base positions in list order, not where a unit may have moved since.
std::vector<float> Xs(const CharacterTeamManager& team) {
    std::vector<float> xs;
    for (const Unit& unit : team.m_hCharacterList) xs.push_back(unit->PLAYING_DATA.m_BasePosition.x);
    return xs;
}

TEST_F(TeamBuilding, SixStandStaggeredWithTheCreatureBehindAndThenReportReady) {
    CharacterTeamManager& team = Heroes(std::vector<TestHero>(6, {.code = kBerrybop}));
    int readyCount = 0;
    // IsIdle adds 1 or 0, so a report from a team that is not yet idle would leave the count
    // short.
    team.SetInitTeamEvent([&](CharacterTeamManager& ready) { readyCount += ready.IsIdle(); });
    Meet(team, Berrybops(1));

    EXPECT_EQ(readyCount, 1);
    EXPECT_THAT(Xs(team), ElementsAre(-19, -38, -57, -76, -95, -114));
    EXPECT_EQ(team.m_hCharacterList[1]->ANIMATOR()->GetNode().Position(), Vec2(-38, -108));
    EXPECT_EQ(team.m_TobbleAnimator->m_BasePosition, Vec2(-146, -30));

    // Units stand 19 apart. With the last three moved to the back row, the fourth gets a gap of
    // 23, which pushes it and those behind it 4 further: -76 becomes -80 and -114 becomes -118.
    for (int i = 3; i < 6; ++i) {
        team.m_hCharacterList[i]->BASE_DATA.m_CharacterPositionType = eCharacterPositionType::Back;
    }
    team.SetCharactersPosition();
    EXPECT_THAT(Xs(team), ElementsAre(-19, -38, -57, -80, -99, -118));
}

TEST_F(TeamBuilding, LargeUnitsCrowdsAndBossesTakeTheirOwnPlaces) {
    const auto& large = Monsters({{.o = 1, .l = 1}, {.o = 1, .l = 1, .s = 18}, {.o = 1, .l = 1}});
    const auto& crowd = Berrybops(8);
    const auto& boss = Monsters({{.o = kMaelstrom, .l = 1, .s = 18}});
    RunSeconds(1);

    // These units stand 54 apart: 35, 89, 143.
    EXPECT_THAT(Xs(large), ElementsAre(35, 89, 143));
    EXPECT_EQ(crowd.GetLastCharacterData()->PLAYING_DATA.m_BasePosition, Vec2(280, -30));
    EXPECT_EQ(boss.GetFirstCharacter()->PLAYING_DATA.m_BasePosition, Vec2(83, -80));
}

TEST_F(TeamBuilding, TheDeckLeaderGoesFirstThenRanksThenDefence) {
    const auto& team = Heroes({{.code = kMirabel}, {.code = kFenna}, {.code = kBerrybop}, {kBerrybop, 40}});
    std::vector<int64_t> serials;
    for (const Unit& unit : team.m_hCharacterList) serials.push_back(unit->BASE_DATA.SID);
    // The first serial keeps the front; the other three come out in the reverse of their serial
    // order.
    EXPECT_THAT(serials, ElementsAre(101, 104, 103, 102));
}

TEST_F(TeamBuilding, TurnsGoRoundAndSkipTheDead) {
    CharacterTeamManager& team = Berrybops(3);
    Meet(Heroes({{}}), team);
    // The list is kept apart from the team, so the checks below can still name units by their
    // first places.
    const CharacterList units = team.m_hCharacterList;
    Kill(units[1]);

    // Turns wrap by team size: 4 % 3 is 1, the dead unit, so the turn passes to 5 % 3 = 2 and the
    // counter ends at 6.
    team.m_nCurrentTurn = 4;
    EXPECT_EQ(team.GetNextTurnCharacter(true), units[2]);
    EXPECT_EQ(team.m_nCurrentTurn, 6);

    // From 6 the round goes on with unit 0, skips the dead unit 1 and reaches unit 2.
    team.StartSimulationMode();
    EXPECT_EQ(team.GetNextTurnCharacter(true), units[0]);
    EXPECT_EQ(team.GetNextTurnCharacter(true), units[2]);
    team.EndSimulationMode();
    EXPECT_EQ(team.GetNextTurnCharacter(false), units[0]);

    team.ClearTest();
    // With the team cleared there is nobody to pick, and the result is empty instead of a search
    // without end.
    EXPECT_FALSE(team.GetNextTurnCharacter(true));
    RunSeconds(3);
    EXPECT_EQ(m_nAllClears, 1);
}

TEST_F(TeamBuilding, MonstersGrowWithDifficultyAndArea) {
    struct Case {
        int difficulty, area, grade, level, rarity, skills;
    };
    // The levels are the given 40 plus 20 per difficulty: 60 for 1, 80 for 2, 120 for 4 and 140
    // for 5.
    const Case cases[] = {{1, 1, 1, 60, 1, 3}, {2, 45, 3, 80, 1, 3}, {4, 46, 7, 120, 1, 4}, {5, 53, 8, 140, 6, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        const auto& base = Monsters({{0, kRowan, 40, 10, 8}}, c.difficulty, c.area).GetFirstCharacter()->BASE_DATA;
        EXPECT_EQ(base.Grade, c.grade);
        EXPECT_EQ(base.Level, c.level);
        EXPECT_EQ(base.Rare, c.rarity);
        EXPECT_EQ(Count(base.m_SkillList), c.skills);
        EXPECT_EQ(base.Costume, 9);
    }
    // Areas 58 and 59 lie on either side of the step at which this monster turns invisible.
    EXPECT_FALSE(Monsters({{0, kRowan, 40}}, 1, 58).GetFirstCharacter()->PLAYING_DATA.m_bInvisible);
    EXPECT_TRUE(Monsters({{0, kRowan, 40}}, 1, 59).GetFirstCharacter()->PLAYING_DATA.m_bInvisible);
    EXPECT_EQ(Monsters({{0, 1, 40}}, 3, 75).GetFirstCharacter()->BASE_DATA.m_fAntiAbnormalCondition, 50);
}

TEST_F(TeamBuilding, HeroesLearnSkillsByGradeAndTheirSoulStrengthensOne) {
    const auto row = Session().GetHeroCode(kRowan);
    // Pointing the soul skill at the hero's first skill makes the bonus land in slot 0, where it
    // is checked. The row must be changed before the teams are built from it.
    row->hr_soulskill_code = row->hr_skill1;
    row->hr_soulskill_value = "2";

    for (const auto& [grade, skills] : {std::pair(3, 1), std::pair(4, 2), std::pair(7, 3)}) {
        const auto& base = Heroes({{.code = kRowan, .grade = grade, .soul = 5}}).GetFirstCharacter()->BASE_DATA;
        // Stops the test on a wrong count, so the index below is not used on an empty list.
        ASSERT_EQ(Count(base.m_SkillList), skills);
        EXPECT_EQ(base.m_SkillList[0].m_fSkillValue, row->hr_skill_value1_f() + 1);
    }
}

TEST_F(TeamBuilding, SpecialHeroesAndModesScaleTheWholeTeam) {
    TestDecks::Enlist({{.code = kMirabel, .rarity = 6}, {.code = kRowan, .rarity = 6}}, m_nGameType, false);
    const auto deck = Session().GetHeroDataList();

    // The same two heroes are measured twice, so the different ratios come from the mode and role
    // alone.
    const TeamRatios colosseum = TeamRatios::Of(deck, eGameType::ColosseumPVP, TeamRatios::Role::Ordinary);
    EXPECT_FLOAT_EQ(colosseum.hp, 2.6f);
    EXPECT_FLOAT_EQ(colosseum.defence, 1.45f);

    const TeamRatios defender = TeamRatios::Of(deck, eGameType::CLAN_WAR_DEFENSE, TeamRatios::Role::ClanDefender);
    EXPECT_FLOAT_EQ(defender.hp, 1.9f);
    EXPECT_FLOAT_EQ(defender.defence, 1.75f);
    EXPECT_FLOAT_EQ(defender.attack, 1.2f);
}

TEST_F(TeamBuilding, AshkaSpursOnHerselfAndThoseAfterHerAndRowanGuardsOnlyHimself) {
    const auto& team = Heroes({{.code = kBerrybop}, {.code = kRowan}, {.code = kAshka}, {.code = 3}, {kBerrybop, 20}});
    const auto deck = Session().GetHeroDeckList(m_nGameType, eHeroSort::POSITION, false, true);
    const auto ashka = std::ranges::find(deck, kAshka, &CHeroData::hr_code_i);
    // Ashka must be neither first nor last, or there would be no hero before her to stay unchanged
    // or none after her to gain.
    ASSERT_NE(ashka, deck.begin());
    ASSERT_NE(ashka, deck.end() - 1);

    float attack = 1;
    for (const auto& hero : deck) {
        SCOPED_TRACE(hero->hr_code_i());
        // The factor is never set back, so it holds for Ashka and for all who follow her in deck
        // order.
        if (hero->hr_code_i() == kAshka) attack = 1.2f;
        const float defence = hero->hr_code_i() == kRowan ? 1.3f : 1;
        // Units are matched by serial, so the check does not rest on team and deck sharing one
        // order.
        const auto unit = std::ranges::find(team.m_hCharacterList, hero->hr_sid_i(),
                                            [](const Unit& unit) { return unit->BASE_DATA.SID; });
        ASSERT_NE(unit, team.m_hCharacterList.end());
        const HeroCode& row = *(*unit)->BASE_DATA.m_HeroCode;
        EXPECT_NEAR(row.hr_attack_normal_f(), hero->fAttackNormal * attack, 0.01f);
        EXPECT_NEAR(row.hr_defence_normal_f(), hero->fDefenceNormal * defence, 0.01f);
    }
}

TEST_F(TeamBuilding, ABossKeepsAwayThePartnersThatItFelledBefore) {
    struct Case {
        eGameType mode;
        const char* partnerHP;
        int partners;
    };
    // A partner at -1 stays away in the boss mode but joins in the ordinary dungeon; one at 0
    // still joins in a boss mode.
    const Case cases[] = {{eGameType::BOSS_DUNGEON_HADES, "-1", 0},
                          {eGameType::BOSS_DUNGEON_POSEIDON, "0", 1},
                          {eGameType::Dungeon, "-1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partnerHP);
        m_nGameType = c.mode;
        TestDecks::Enlist({{.code = kRowan, .partnerGrade = 1}}, m_nGameType, false);
        // A partner's serial is its hero's plus a fixed offset. The health is written before
        // InitTeam, which decides who joins.
        Session().GetHeroData(TestDecks::kFirstAlly + TestDecks::kPartnerOffset, false)->hr_hp = c.partnerHP;
        CharacterTeamManager& team = NewTeam();
        team.InitTeam(eTeamDir::LEFT, nullptr, m_nGameType, 1, {}, 1);
        EXPECT_EQ(Count(team.GetSecondCharacterListAll()), c.partners);
    }
}

TEST_F(TeamBuilding, AShortOrOneSidedDeckIsLimitedFromLevel30) {
    struct Case {
        int level;
        eGameType mode;
        std::vector<float> powers;
        bool limited;
    };
    // In the first row one hero holds 1000 of 1500 power, which limits the deck; the second row
    // has the same powers in an exempt mode. Four equal heroes are too few, six are enough, and at
    // level 29 even a single hero is not limited.
    const Case cases[] = {
        {30, eGameType::Dungeon, {1000, 100, 100, 100, 100, 100}, true},
        {30, eGameType::HERO_TEAM_1004, {1000, 100, 100, 100, 100, 100}, false},
        {30, eGameType::Dungeon, {100, 100, 100, 100}, true},
        {30, eGameType::Dungeon, {100, 100, 100, 100, 100, 100}, false},
        {29, eGameType::Dungeon, {100}, false},
    };
    for (const Case& c : cases) {
        Session().PLAYER_INFO->pl_level = ToText(c.level);
        m_nGameType = c.mode;
        CharacterTeamManager& team = Heroes(std::vector<TestHero>(c.powers.size()));
        // The powers are overwritten once the team stands, so the limit has to be worked out again
        // by the call below.
        for (int i = 0; i < Count(c.powers); ++i) team.m_hCharacterList[i]->BASE_DATA.CP = c.powers[i];
        team.CheckDeckLimit();
        EXPECT_EQ(team.IsDeckLimit(), c.limited) << testing::PrintToString(c.powers);
    }
}

TEST_F(TeamBuilding, ATeamWithoutUnitsEndsTheBattle) {
    const ExpectedErrors errors;
    Monsters({});
    // The ready callback fails the test if it runs, since a team without units must never report
    // ready.
    NewTeam().InitTeam(eTeamDir::RIGHT, nullptr, eGameType::MainPVP, 1, [] { FAIL(); }, 1);
    RunSeconds(1);
    // Both teams are counted: the empty monster list and the arena team with nobody in it.
    EXPECT_EQ(m_nInvalidTeams, 2);
    EXPECT_TRUE(errors.Contain("Dungeon Not Found!"));
}

}  // namespace
