#include "data/GameDay.h"
#include "protocol/requests/MiniGameRequests.h"
#include "tests/support/server/ServerTest.h"

namespace {

struct MiniGamesTest : ServerTest {
    MiniGamesTest() : ServerTest("veteran") {}

    /// The coins and moonstones that a finished puzzle pays.
    std::pair<std::string, std::string> Finish(int moves) {
        const auto paid = m_Client.Ok<CRobotGameInfo>({{"m_strMode", "SAVE"}, {"m_nValue", moves}}).ITEM_RESULT;
        return {paid->CoinAdd.Str(), paid->CashAdd.Str()};
    }
};

TEST_F(MiniGamesTest, EachPuzzlePrizeIsPaidOnceADay) {
    using Paid = std::pair<std::string, std::string>;
    EXPECT_EQ(Finish(148), Paid("1000000", ""));
    EXPECT_EQ(Finish(146), Paid("", ""));
    EXPECT_EQ(Finish(130), Paid("", "60"));
    EXPECT_EQ(Finish(140), Paid("", ""));
    m_Server.Advance(GameDay::kSecondsPerDay);
    EXPECT_EQ(Finish(143), Paid("1000000", "30"));
    EXPECT_NE(m_Client.Error<CRobotGameInfo>({{"m_strMode", "SAVE"}, {"m_nValue", 20}}), "");
}

TEST_F(MiniGamesTest, AnArcheryWeekClosesUntilItsPrizeIsClaimedOnce) {
    const TestClient::Fields game = {{"m_strMode", "12,20,"}, {"m_nPoint", 17}};
    EXPECT_NE(m_Client.Error<CArrowGameInfo>({{"m_strMode", "12,20,"}, {"m_nPoint", 21}}), "");
    EXPECT_EQ(m_Client.Ok<CArrowGameInfo>(game).ARROW_MY_RANK, "10");

    m_Server.Advance(7 * GameDay::kSecondsPerDay);
    EXPECT_EQ(m_Client.Error<CArrowGameInfo>(game), "IDS_ERROR_MINIGAME_CLOSED");
    EXPECT_EQ(m_Client.Ok<CArrowGameInfo>({{"m_strMode", "REWARD"}}).ITEM_RESULT->CashAdd, "50");
    EXPECT_EQ(m_Client.Error<CArrowGameInfo>({{"m_strMode", "REWARD"}}), "IDS_ERROR_NO_ARCHERY_PRIZE");
    EXPECT_EQ(m_Client.Ok<CArrowGameInfo>({{"m_strMode", "GET"}}).ARROW_GAME_DATA->ag_point, "0");
}

TEST_F(MiniGamesTest, AnArcheryScoreComesFromAHundredShotsAtMost) {
    std::string shots;
    for (int shot = 0; shot < 100; ++shot) shots += "20,";
    EXPECT_NE(m_Client.Error<CArrowGameInfo>({{"m_strMode", shots + "20,"}, {"m_nPoint", 1000}}), "");
    EXPECT_NE(m_Client.Error<CArrowGameInfo>({{"m_strMode", shots}, {"m_nPoint", 1001}}), "");
    EXPECT_EQ(m_Client.Ok<CArrowGameInfo>({{"m_strMode", shots}, {"m_nPoint", 1000}}).ARROW_MY_RANK, "1");
}

}  // namespace
