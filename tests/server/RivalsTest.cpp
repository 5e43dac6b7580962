/*
 * Checks the computer-made opponents inside the server's world, without requests from a client.
 * CreateRival makes a player, TrainRival gives it a team for one mode after a TeamDesign, and
 * TeamPower, HeroesOfDeck and DescribeTeam read back what came of it. The tests cover the team's
 * strength, the rules of its mode, the towers' share in its power and the fixed set of regulars.
 */
#include "server/rivals/Rivals.h"

#include <set>

#include "data/tables/CodeTables.h"
#include "engine/core/Math.h"
#include "server/rivals/Opponent.h"
#include "server/rivals/RivalTeam.h"
#include "server/story/Decks.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

struct RivalsTest : ServerTest {
    RivalsTest() : ServerTest("veteran") {}
};

TEST_F(RivalsTest, ATeamComesCloseToThePowerAskedFor) {
    Edit([](Player& player) {
        Player& rival = CreateRival(player.GetWorld(), 40);
        for (const float ratio : {0.2f, 0.6f, 1.0f, 3.0f}) {
            const TeamDesign design = MatchFor(player, eGameType::Dungeon, ratio);
            TrainRival(rival, eGameType::MainPVP, design);
            // The team may have 90 to 100 percent of the power asked for: for 100'000 that is
            // 90'000 to 100'000, and not more.
            EXPECT_NEAR(static_cast<double>(TeamPower(rival, eGameType::MainPVP)) / design.m_nPower, 0.95, 0.05)
                << ratio;
        }
        // Had all four trainings kept their teams of six, there would be 2 + 4 * 6 = 26 heroes.
        EXPECT_EQ(Count(rival.Heroes()), 8) << "two starters and one team: the earlier teams have gone";
    });
}

TEST_F(RivalsTest, ATeamKeepsToTheRulesOfItsMode) {
    m_Server.Run([](World& world) {
        Player& rival = CreateRival(world, 30);
        // Trains the rival for the mode and returns the kinds of hero in its deck. The set holds
        // addresses of table rows, so two heroes of one kind would leave fewer than six entries.
        const auto kindsOf = [&](eGameType type, int barred) {
            TrainRival(rival, type, {.m_nPower = 100'000, .m_nPartners = 1, .m_nBarredHero = barred});
            std::set<const HeroCode*> kinds;
            for (const auto& hero : HeroesOfDeck(rival, type))
                kinds.insert(&*world.Tables().GetHeroCode(hero->hr_code_i()));
            EXPECT_EQ(Count(kinds), 6);
            return kinds;
        };
        for (const HeroCode* kind : kindsOf(eGameType::MinorPVP, 0)) EXPECT_FALSE(kind->IsLeader());
        for (const HeroCode* kind : kindsOf(eGameType::HERO_TEAM_2001, 0)) EXPECT_EQ(kind->hr_leader, "2001");
        // Bars a hero that the rival did field when none was barred, so that the bar has something
        // to keep out.
        const int favourite = (*kindsOf(eGameType::CLAN_WAR_DEFENSE, 0).begin())->hr_code_i();
        for (const HeroCode* kind : kindsOf(eGameType::CLAN_WAR_DEFENSE, favourite))
            EXPECT_NE(kind->hr_code_i(), favourite);

        OpponentBlock block;
        // This team was trained before the two for the clan war, which must have left it in place.
        DescribeTeam(rival, eGameType::HERO_TEAM_2001, block);
        EXPECT_EQ(Count(block.HERO_INFO), 7) << "the leader's partner comes along";
        EXPECT_EQ(Count(block.DECK_INFO), 1);
    });
}

// Research past a tower's top level counts, as it does in the client's sum.
TEST_F(RivalsTest, ATeamsPowerHasTheTowersAndTheirResearchInIt) {
    Edit([](Player& player) {
        const auto power = [&] { return TeamPower(player, eGameType::Dungeon); };
        const int64_t unbuilt = power();
        // The pointer shares the building with the player's list, so the changes below reach the
        // power sum.
        const auto tower = player.Buildings().emplace_back(MakeShared<CVillageInfo>());
        tower->vl_code = ToText(static_cast<int>(eVillageCode::Magic));
        tower->vl_level = "20";
        const int64_t finished = power();
        // The level stays at 20, so the second gain comes from vl_extra alone.
        tower->vl_extra = "3";
        EXPECT_LT(unbuilt, finished);
        EXPECT_LT(finished, power());
    });
}

TEST_F(RivalsTest, TheRegularsAreMadeOnce) {
    std::vector<int64_t> regulars;
    m_Server.Run([&](World& world) { regulars = Regulars(world); });
    m_Server.Run([&](World& world) {
        // The second call must find the stored rivals, in the same order, and not make new ones.
        EXPECT_EQ(Regulars(world), regulars);
        EXPECT_TRUE(IsRival(world, regulars.back()));
        EXPECT_FALSE(IsRival(world, m_Account.m_nSerial));
    });
}

}  // namespace
