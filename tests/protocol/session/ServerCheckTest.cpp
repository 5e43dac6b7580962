/*
 * Checks when the session asks the server for news, how it applies the answer and when it asks
 * again. Time moves only through Wait, which first runs the given seconds and then completes the
 * requests sent in them. The waits therefore sit just before or just after a deadline, and the
 * request count shows whether it was met.
 */
#include "tests/protocol/session/SessionFlowTest.h"

class ServerCheckTest : public SessionFlowTest {
protected:
    /// Lets time pass, and the server answer what was sent meanwhile.
    void Wait(float seconds) {
        RunSeconds(seconds);
        FinishHttpRequests();
    }

    void Check() {
        Session().CheckServerDataInfo(0);
        Wait(0.1f);
    }
};

TEST_F(ServerCheckTest, TheLastCallCountsAndItsNewsAreApplied) {
    AnswerSuccess(
        R"({"ITEM_RESULT": {"CoinRet": "5"}, "CLAN_DAY": "9", "MAIL_INFO": {"NOTICE_LIST": [{"nt_sid": "4"}]}})");
    Session().CheckServerDataInfo(3);
    Wait(1);
    // The second call restarts the delay: it is due at 1 + 3 = 4 seconds. At 3.5 the first would
    // already have fired, so a count of 0 proves it was dropped.
    Session().CheckServerDataInfo(3);
    Wait(2.5f);
    EXPECT_EQ(RequestCount(), 0);
    Wait(1);
    EXPECT_TRUE(Finish({"refresh mail"}));
    EXPECT_EQ(Session().PLAYER_INFO->COIN(), 5);
    EXPECT_EQ(Session().CLAN_DAY, "9");

    // An empty answer must leave the mail from the previous one in place.
    AnswerSuccess("{}");
    Check();
    EXPECT_EQ(Count(Session().MAIL_INFO->MAIL_LIST), 1);
    EXPECT_FALSE(Session().bCheckingServerData);
}

TEST_F(ServerCheckTest, ALostOrRefusedCheckIsRepeatedSilentlyAfterTenSeconds) {
    m_Server.Answer("", 503);
    Check();
    EXPECT_FALSE(Session().bCheckingServerData);
    AnswerFailure("BUSY");
    // 9.5 seconds is short of the repeat and 9.5 + 0.6 = 10.1 is past it. The refusal then starts
    // another ten seconds.
    Wait(9.5f);
    EXPECT_EQ(RequestCount(), 1);
    Wait(0.6f);
    EXPECT_EQ(RequestCount(), 2);
    Wait(10.1f);
    EXPECT_EQ(RequestCount(), 3);
    EXPECT_TRUE(Finish({}));
}

TEST_F(ServerCheckTest, MaintenanceAndAnExpiredSessionStopTheChecks) {
    AnswerFailure("ERROR_CHECK_MAINENANCE");
    Check();
    // Longer than the ten-second repeat, so a check still pending would show up in the final count
    // of two.
    Wait(11);
    EXPECT_TRUE(Finish({"error ERROR_CHECK_MAINENANCE"}));

    AnswerFailure("ERROR_SESSION_EXPIRE");
    Check();
    Wait(11);
    EXPECT_TRUE(Finish({"first scene"}));
    EXPECT_FALSE(Session().m_bIsLogin);
    EXPECT_EQ(RequestCount(), 2);
}

TEST_F(ServerCheckTest, ARefusedConfigurationIsLeftToTheCaller) {
    AnswerSuccess(R"({"MAX_LEAGUE": "11"})");
    Session().GetConfigInfo(NoteReply());
    EXPECT_TRUE(Finish({"reply SUCCESS"}));
    AnswerFailure("NO");
    Session().GetConfigInfo(NoteReply());
    EXPECT_TRUE(Finish({"reply FAIL"}));
    // The refusal must not wipe the configuration read before it.
    EXPECT_EQ(Session().CONFIG_DATA->MAX_LEAGUE, "11");
}

TEST_F(ServerCheckTest, ASimpleCommandWaitsForAMemberSerialOfAnySize) {
    Session().PLAYER_INFO->mb_sid = nullptr;
    Session().SimpleCommandInfo("TOKEN", "abc");
    Session().SimpleCommandInfo("", "nothing");
    Wait(3);
    EXPECT_EQ(RequestCount(), 0);
    // Too large for 32 bits, so a narrow conversion would spoil it. Only the held TOKEN command
    // goes out; the one with an empty mode is never sent.
    Session().PLAYER_INFO->mb_sid = "5000000000";
    Wait(1.1f);
    EXPECT_EQ(RequestCount(), 1);
    EXPECT_EQ(Sent({"m_strMode", "m_strValue"}), "TOKEN|abc");
}
