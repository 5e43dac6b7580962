/*
 * Runs the local server as a process of its own and checks what is left when a process is killed.
 * Answers already given must be found again by a second server on the same database, and a server
 * must end by itself once the game that started it has died. The last test looks at starts that
 * fail. Each test has its own temporary folder, so no database carries over from one to the next.
 */
#include "app/LocalServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

#include "protocol/requests/StoryRequests.h"
#include "tests/support/engine/TempFolder.h"
#include "tests/support/server/TestClient.h"

namespace {

class LocalServerTest : public testing::Test {
protected:
    // Stays above the path, which is built from it: members are initialised in the order of their
    // declaration.
    TempFolder m_Folder;
    const std::string m_strDatabase = m_Folder.Path() + "/server.db";
};

TEST_F(LocalServerTest, AKilledServerLosesNothingThatItAnswered) {
    std::string form;
    std::string reply;
    TestAccount account;
    CPlayerInfoInfoResultData answered;
    {
        const LocalServer server(m_strDatabase);
        TestClient client(server.Url());
        account = client.RegisterGuest();
        const auto state = client.PlayerInfo();
        client.Ok<CGameStartInfo>({{"m_nGameType", 1},
                                   {"m_nTargetPlace", 1},
                                   {"m_nTargetID", 1},
                                   {"m_nLevel", 1},
                                   {"m_nCP", 1},
                                   {"m_strHeroList", state.HERO_INFO[0]->hr_sid}});
        client.Ok<CGameResultInfo>({{"m_nTargetID", 1},
                                    {"m_nTargetValue", 1},
                                    {"m_nResult", 3},
                                    {"m_nTargetPlace", 0},
                                    {"m_nBonusRate", 0},
                                    {"m_nToken", state.PLAYER_INFO->pl_update_token}});
        // Encoded once and kept, so that the second server receives exactly the same form.
        form = client.Encode<CCheckCodeInfo>({{"m_strCode", "WELCOME"}});
        reply = client.Post("checkcode", form).m_strBody;
        answered = client.PlayerInfo();
        // SIGKILL cannot be caught, so the server writes nothing on its way down. Whatever the
        // second server knows was already stored when the answers went out.
        kill(server.ProcessId(), SIGKILL);
    }
    const LocalServer server(m_strDatabase);
    TestClient client(server.Url());
    // The repeat must bring back the first reply. If it paid out again, the cash checked below
    // would exceed the CashRet of that reply.
    EXPECT_EQ(client.Post("checkcode", form).m_strBody, reply);
    client.SignIn(account);
    const auto state = client.PlayerInfo();
    EXPECT_EQ(state.PLAYER_INFO->pl_cash, CCheckCodeInfoResult::Parse(reply)->DATA->RESULT_DATA->ITEM_RESULT->CashRet);
    EXPECT_EQ(state.PLAYER_INFO->pl_dungeon, "2");
    for (const auto& [name, value] : Json::TextMembers(*answered.PLAYER_INFO)) {
        // The login date is the one field that may differ after the second sign-in.
        if (name != "pl_logindate") EXPECT_EQ(*Json::FindText(*state.PLAYER_INFO, name), *value) << name;
    }
    EXPECT_EQ(Json::Write(state.HERO_INFO), Json::Write(answered.HERO_INFO));
    EXPECT_EQ(Json::Write(state.ITEM_OBJECT_INFO), Json::Write(answered.ITEM_OBJECT_INFO));
}

TEST_F(LocalServerTest, TheServerFollowsAKilledGame) {
    // The orphan becomes this process's child, so that its end can be waited for.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t game = fork();
    if (game == 0) {
        const LocalServer server(m_strDatabase);
        // The child dies with the server still in scope, so the destructor of LocalServer never
        // runs and cannot be what stops the server.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // The first wait took the game, so this one gets the adopted server. It blocks until the
    // server is gone, and a status of 0 means a normal exit with code 0, not death by a signal.
    ASSERT_GT(wait(&status), 0);
    EXPECT_EQ(status, 0);
    // The setting belongs to the whole process, so it is put back for the tests that follow.
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

TEST_F(LocalServerTest, AFailedStartTellsWhy) {
    Files::Write(m_strDatabase, std::string(5000, 'x'));
    EXPECT_THAT([this] { LocalServer{m_strDatabase}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is damaged")));
    EXPECT_THROW(LocalServer(m_strDatabase, "/no/such/program"), std::runtime_error);
}

}  // namespace
