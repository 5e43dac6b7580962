/*
 * Steps whole battles from start to finish in coarse frames and checks that they end and that no
 * stalls were noted. A test reuses one AutoBattle for several battles and gives each a fixed seed,
 * so a failure can be repeated. The last test plays one seed twice and compares the two records
 * second by second.
 */
#include <gmock/gmock.h>

#include "tests/support/game/AutoBattle.h"

namespace {

/// The lowest frame rate that the options offer, which keeps these tests short.
constexpr float kLongFrame = 1.0f / 20;
constexpr int kDeckSize = 6;

// Uses EXPECT and not ASSERT, so that one bad battle does not keep the caller from trying the
// rest.
void ExpectCleanEnd(AutoBattle& battle) {
    EXPECT_TRUE(battle.Finish(kLongFrame)) << "the battle did not end";
    EXPECT_THAT(battle.Stalls(), testing::IsEmpty());
}

/// The heroes in a shuffled order, dealt into full decks; the last is filled up from the first.
std::vector<std::vector<int>> Deal(std::vector<int> codes, Random& random) {
    // A Fisher-Yates shuffle from the back: each place swaps with one at or before it.
    for (int i = Count(codes) - 1; i > 0; --i) std::swap(codes[i], codes[random.Range(0, i + 1)]);
    // Rounds up. With 14 codes, (14 + 5) / 6 gives 3 decks, and the places 14 to 17 wrap round to
    // the codes 0 to 3.
    std::vector<std::vector<int>> decks((Count(codes) + kDeckSize - 1) / kDeckSize);
    for (int i = 0; i < Count(decks) * kDeckSize; ++i) decks[i / kDeckSize].push_back(codes[i % Count(codes)]);
    return decks;
}

/// The state of all units, once a second.
std::vector<std::string> Record(uint64_t seed) {
    AutoBattle battle;
    battle.StartRandomArena(seed);
    std::vector<std::string> states;
    // The limit of 600 entries, ten minutes of battle, ends the loop even if the battle does not.
    while (!battle.IsOver() && Count(states) < 600) {
        for (int frame = 0; frame < 20; ++frame) battle.Step(kLongFrame);
        states.push_back(battle.DescribeUnits());
    }
    return states;
}

TEST(WholeBattle, EveryHeroFightsToAnEnd) {
    AutoBattle battle;
    Random random(1);
    const auto decks = Deal(AutoBattle::DeckHeroes(), random);
    for (int i = 0; i < Count(decks); i += 2) {
        SCOPED_TRACE(testing::PrintToString(decks[i]));
        // The decks meet in pairs, 0 with 1 and 2 with 3. With an odd number the remainder sends
        // the last one against deck 0: of three decks, deck 2 meets 3 % 3 = 0.
        battle.StartArena(decks[i], decks[(i + 1) % Count(decks)], i);
        ExpectCleanEnd(battle);
    }
}

TEST(WholeBattle, LeadersWithPartnersAndTacticsFightToAnEnd) {
    AutoBattle battle;
    std::vector<int> leaders;
    for (const auto& row : SessionData::Instance().GetLeaderList()) leaders.push_back(row->hr_code_i());

    constexpr std::array kModes{eGameType::MainPVP, eGameType::ColosseumPVP, eGameType::CLAN_WAR_ATTACK};
    for (int seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        const auto decks = Deal(leaders, random);
        // Twelve seeds over three modes give each mode four battles. Only the first two decks
        // fight, so it is the shuffle that varies the leaders, and there must be more than six of
        // them for a second deck to exist.
        battle.StartArena(decks[0], decks[1], seed, kModes[seed % kModes.size()]);
        ExpectCleanEnd(battle);
    }
}

TEST(WholeBattle, TowersAndBossesFightToAnEnd) {
    AutoBattle battle;
    const std::vector<int> allies{1004, 2000, 3000, 1002, 2001, 3001};
    battle.StartWave(allies, AutoBattle::Foes(), 1);
    ExpectCleanEnd(battle);
    for (int seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE(seed);
        // Even seeds bring Hades and odd ones Poseidon, three battles each.
        battle.StartBoss(allies, seed % 2 == 0 ? eBossCharacter::Hades : eBossCharacter::Poseidon, seed);
        ExpectCleanEnd(battle);
    }
}

TEST(WholeBattle, TheSameSeedGivesTheSameBattle) {
    const std::vector<std::string> first = Record(7);
    // Two records in which nothing ever happened would be equal too, so the battle must be seen to
    // change.
    EXPECT_NE(first.front(), first.back());
    EXPECT_EQ(Record(7), first);
}

}  // namespace
