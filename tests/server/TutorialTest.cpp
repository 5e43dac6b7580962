/*
 * Checks that a tutorial gift is paid a single time and that signing in tops up stamina only
 * during the tutorial.
 */
#include "protocol/requests/RewardRequests.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

struct TutorialTest : ServerTest {
    TutorialTest() : ServerTest("recruit") {}

    std::string Claim(int code) { return m_Client.Error<CReceiveTutorialRewardInfo>({{"m_nRewardCode", code}}); }
    Shared<Profile> SignedInProfile() { return m_Client.PlayerInfo().PLAYER_INFO; }
};

TEST_F(TutorialTest, AGiftIsPaidOnce) {
    EXPECT_EQ(Claim(3), "");
    m_Server.Advance(1);
    EXPECT_EQ(Claim(3), "IDS_ERROR_TUTORIAL_REWARD_TAKEN");
    for (const int unknown : {-1, 0, 4}) EXPECT_NE(Claim(unknown), "") << unknown;
    // The 500 come from one gift, so neither the repeat nor the unknown codes paid.
    EXPECT_EQ(SignedInProfile()->pl_cash, "500");
}

TEST_F(TutorialTest, OnlyAPlayerInTheTutorialIsGivenCarrotsOnSigningIn) {
    // Stamina is emptied in each pass, so the profile shows just what signing in gave.
    for (const auto& [group, carrots] : {std::pair{"12", "3"}, {"13", "0"}}) {
        SetBalance(eItemType::Strength, 0);
        Edit([&](Player& player) { player.Info().pl_story = group; });
        EXPECT_EQ(SignedInProfile()->pl_strength, carrots);
    }
}

}  // namespace
