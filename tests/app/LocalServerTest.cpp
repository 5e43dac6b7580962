#include "app/LocalServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

#include "tests/support/engine/TempFolder.h"
#include "tests/support/server/TestClient.h"

namespace {

class LocalServerTest : public testing::Test {
protected:
    TempFolder m_Folder;
    const std::string m_strDatabase = m_Folder.Path() + "/server.db";
};

TEST_F(LocalServerTest, AKilledServerLosesNothingThatItAnswered) {
    std::string form;
    std::string reply;
    TestAccount account;
    {
        const LocalServer server(m_strDatabase);
        TestClient client(server.Url());
        account = client.RegisterGuest();
        form = client.Encode<CCheckCodeInfo>({{"m_strCode", "WELCOME"}});
        reply = client.Post("checkcode", form).m_strBody;
        kill(server.ProcessId(), SIGKILL);
    }
    const LocalServer server(m_strDatabase);
    TestClient client(server.Url());
    EXPECT_EQ(client.Post("checkcode", form).m_strBody, reply);
    client.SignIn(account);
    EXPECT_EQ(client.PlayerInfo().PLAYER_INFO->pl_cash,
              CCheckCodeInfoResult::Parse(reply)->DATA->RESULT_DATA->ITEM_RESULT->CashRet);
}

TEST_F(LocalServerTest, TheServerFollowsAKilledGame) {
    // The orphan becomes this process's child, so that its end can be waited for.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t game = fork();
    if (game == 0) {
        const LocalServer server(m_strDatabase);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    ASSERT_GT(wait(&status), 0);
    EXPECT_EQ(status, 0);
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

TEST_F(LocalServerTest, AFailedStartTellsWhy) {
    Files::Write(m_strDatabase, std::string(5000, 'x'));
    EXPECT_THAT([this] { LocalServer{m_strDatabase}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is damaged")));
    EXPECT_THROW(LocalServer(m_strDatabase, "/no/such/program"), std::runtime_error);
}

}  // namespace
