/*
 * Plays the start and the result of battles through the session and checks what is sent, what is
 * stored and in which order the layers above hear of it. A test queues a server answer, calls a
 * session method, and lets Finish run the request and compare the noted events; Sent then joins
 * chosen fields of the last form with bars. The answer stays in force until it is replaced, so
 * several calls in a row can meet the same refusal.
 */
#include "tests/protocol/session/SessionFlowTest.h"

class BattleFlowsTest : public SessionFlowTest {
protected:
    // Starts stage 7 at level 2 and place 1 with heroes 12 and 37; 900 arrives as m_nCP.
    void StartStage7() { Session().StartDungeon(7, 2, eGameType::Dungeon, 1, "12,37", NoteReply(), 900); }
    // Reports result 3, target value 2, bonus rate 1 and place 4 for stage 7. The values differ so
    // that swapped arguments would show in the form.
    void ReportStage7(std::function<void(const Text&)> onFailure = {}) {
        Session().GameResult(7, 3, 2, 1, 4, NoteReply(), "", std::move(onFailure));
    }
};

TEST_F(BattleFlowsTest, AStoryStartCallsBackThenPaysThenOpensTheBattle) {
    // The stage's area comes from this table and is what LAST_DUNGEON remembers.
    Session().LoadDungeonTable();
    // StrengthAdd is a change and StrengthRet the new balance. The -2 is what gets tracked as a
    // spending of 2.
    AnswerSuccess(R"({"ITEM_RESULT": {"Reason": "1", "StrengthRet": "18", "StrengthAdd": "-2"}})");
    StartStage7();
    // Checked before Finish, since loading has to begin with the call and not with the reply.
    EXPECT_TRUE(m_Services.m_bLoading);
    EXPECT_TRUE(Finish({"reply SUCCESS", "spend_virtual_currency P1 Carrot 2", "battle 7 2"}));
    EXPECT_EQ(Sent({"m_nGameType", "m_nTargetID", "m_nTargetPlace", "m_strHeroList", "m_nLevel", "m_strMode", "m_nCP"}),
              "1|7|1|12,37|2|0|900");
    EXPECT_EQ(Session().m_nLastDungeonID, 7);
    EXPECT_EQ(LocalFiles().LoadSettings()->LAST_DUNGEON, "2");
}

TEST_F(BattleFlowsTest, AStageWithoutARowStillStartsButIsNotRememberedAsTheLastArea) {
    Session().LoadDungeonTable();
    // Read before the start, to show that an unknown stage leaves the stored value alone, although
    // the stage number itself is still remembered in the session.
    const Text lastArea = LocalFiles().LoadSettings()->LAST_DUNGEON;
    Session().StartDungeon(99'999, 1, eGameType::Dungeon, 1, "12", NoteReply(), 10);
    EXPECT_TRUE(Finish({"reply SUCCESS", "battle 99999 1"}));
    EXPECT_EQ(Session().m_nLastDungeonID, 99'999);
    EXPECT_EQ(LocalFiles().LoadSettings()->LAST_DUNGEON, lastArea);
}

TEST_F(BattleFlowsTest, ARefusedStartEndsContinuousPlay) {
    // Set to something other than None, so that the reset by the refusal can be seen.
    Session().m_ContinuePlayType = eContinuePlaySettingWindow::Loop;
    AnswerFailure("IDS_ERROR_NOT_ENOUGH_ST");
    StartStage7();
    EXPECT_TRUE(Finish({"error IDS_ERROR_NOT_ENOUGH_ST"}));
    EXPECT_EQ(Session().m_ContinuePlayType, eContinuePlaySettingWindow::None);
}

TEST_F(BattleFlowsTest, AStoryResultIsStoredAndAnIncompleteOneChangesNothing) {
    AnswerSuccess(R"({"dn_area_code": "2", "dn_area_level": "4", "pl_dungeon": "8", "QUEST_INFO": [{"qe_sid": "3"}],
                      "DUNGEON_INFO": {"dn_id": "7", "dn_area": "2", "dn_rate": "2", "dn_level": "2"}})");
    ReportStage7();
    EXPECT_TRUE(Finish({"clear send state", "reply SUCCESS"}));
    EXPECT_EQ(Sent({"m_nTargetID", "m_nResult", "m_nTargetValue", "m_nBonusRate", "m_nTargetPlace", "m_nToken"}),
              "7|3|2|1|4|token");

    // The second report succeeds with an empty payload. The caller still gets its reply, and the
    // checks below must find the values of the first one.
    AnswerSuccess("null");
    ReportStage7();
    EXPECT_TRUE(Finish({"clear send state", "reply SUCCESS"}));
    EXPECT_EQ(Session().GetDungeonAreaData(2)->dn_area_level, "4");
    // The sum is not in the reply; it is worked out on this side.
    EXPECT_EQ(Session().GetDungeonAreaData(2)->m_nRateSum, 3);
    EXPECT_EQ(Session().GetDungeonData(7)->dn_rate, "2");
    EXPECT_EQ(Session().PLAYER_INFO->DUNGEON(), 8);
    EXPECT_TRUE(Session().QUEST_INFO.contains(3));
}

TEST_F(BattleFlowsTest, ARefusedStoryResultLeadsToTheLobbyUnlessTheCallerTakesIt) {
    AnswerFailure("NO");
    ReportStage7();
    EXPECT_TRUE(Finish({"clear send state", "error NO"}));
    // Leaving for the lobby hangs on the closing of the error box, so the test closes it by hand.
    Invoke(m_Services.m_OnClose);
    EXPECT_TRUE(Finish({"lobby"}));

    ReportStage7([&](const Text& code) { m_Services.Note("failed", code); });
    EXPECT_TRUE(Finish({"clear send state", "failed NO", "error NO"}));
    // A caller that takes the failure decides what comes next. The box still appears, but closing
    // it leads nowhere.
    EXPECT_FALSE(m_Services.m_OnClose);
}

TEST_F(BattleFlowsTest, OnlyAWinAddsASpecialDungeonLevelAndNeitherTouchesItsRewardMark) {
    AnswerSuccess(R"({"SPECIAL_DUNGEON_LEVEL": {"sd_level_type": "3", "sd_level_level": "2", "sd_level_recv": "1"}})");
    Session().GiveupSpecialGame(10003, NoteReply());
    EXPECT_TRUE(Finish({"reply SUCCESS"}));
    EXPECT_EQ(Sent({"m_nDungeonType", "m_nDungeonLevel", "m_nResult", "m_nToken"}), "10003|0|100|");
    // The reply names level 2, but giving up must not store it.
    EXPECT_EQ(Session().GetSpecialDungeonLevelData(3)->sd_level_level, "1");

    Session().SpecialGameResult(10003, 1, 0, NoteReply());
    EXPECT_TRUE(Finish({"clear send state", "reply SUCCESS"}));
    AnswerSuccess(R"({"SPECIAL_DUNGEON_LEVEL": {"sd_level_type": "3", "sd_level_level": "5", "sd_level_recv": "9"}})");
    Session().SpecialGameResult(10003, 2, 0, NoteReply());
    FinishHttpRequests();
    // A further result for type 3 updates the existing entry instead of adding another. The level
    // becomes 5, while the reward mark stays 1 although the reply says 9.
    EXPECT_EQ(Count(Session().SPECIAL_DUNGEON_LEVEL_INFO), 1);
    EXPECT_EQ(Session().GetSpecialDungeonLevelData(3)->sd_level_level, "5");
    EXPECT_EQ(Session().GetSpecialDungeonLevelData(3)->sd_level_recv, "1");
}

// The battle is over whatever the server says, so the caller must hear of a refusal too or it
// couldn't move on. The error comes first, then the reply with FAIL.
TEST_F(BattleFlowsTest, ResultsThatEndABattleCallBackAfterARefusalToo) {
    AnswerFailure("NO");
    // The opponent's number doesn't fit in 32 bits, which shows that it is sent without being cut
    // off.
    Session().ArenaResult(eGameType::MainPVP, 4, 5'000'000'000, 1, NoteReply(), "FAIL");
    EXPECT_TRUE(Finish({"error NO", "reply FAIL"}));
    EXPECT_EQ(Sent({"m_nArenaType", "m_nLeague", "m_nTargetSID", "m_nTargetServer", "m_strMode"}),
              "2||5000000000|1|FAIL");

    // ColosseumResultInfo takes no game type, so the session has to hold it beforehand.
    Session().m_CurrentColosseumType = eGameType::MinorPVP;
    Session().ColosseumResultInfo(NoteReply(), "VICTORY");
    EXPECT_TRUE(Finish({"error NO", "reply FAIL"}));
    EXPECT_EQ(Sent({"m_nTargetSID", "m_nTargetServer", "m_strMode"}), "|5|VICTORY");

    // The key kept from the start of the war is sent as the mode of its result.
    Session().CLANWAR_START_KEY = "FRIEND";
    Session().ClanWarResultInfo(9, "1,2", NoteReply());
    EXPECT_TRUE(Finish({"error NO", "reply FAIL"}));
    EXPECT_EQ(Sent({"m_nTargetSID", "m_strEnemyList", "m_strMode"}), "9|1,2|FRIEND");

    Session().GiveupSpecialGame(10001, NoteReply());
    EXPECT_TRUE(Finish({"error NO", "reply FAIL"}));
}

// The server counts every fight, so a defeat's reply moves quests as a victory's does.
TEST_F(BattleFlowsTest, ADefeatAndGivingUpKeepWhatTheirRepliesBring) {
    AnswerSuccess(R"({"ap_gametype": "2", "ap_point": "30", "ap_league": "1", "ap_point_add": "0",
                      "QUEST_INFO": [{"qe_sid": "4", "qe_code": "1004", "qe_count": "2", "qe_goal": "3"}]})");
    Session().ArenaResult(eGameType::MainPVP, 1, 9, 1, NoteReply(), "FAIL");
    EXPECT_TRUE(Finish({"reply SUCCESS"}));
    const auto quest = Session().QUEST_INFO.find(4);
    // Guards against a missing quest: the test then fails with "none" instead of reading past the
    // end of the map.
    EXPECT_EQ(quest == Session().QUEST_INFO.end() ? "none" : quest->second->qe_count, "2");
    const auto standing = Session().GetArenaPoint(2);
    EXPECT_EQ(standing ? standing->ap_point : "none", "30");

    // CoinAdd is 0, so the 900 expected below can come only from the new balance in CoinRet.
    AnswerSuccess(R"({"QUEST_INFO": [{"qe_sid": "5", "qe_count": "1"}],
                      "ITEM_RESULT": {"Reason": "1", "CoinRet": "900", "CoinAdd": "0"}})");
    Session().GiveupSpecialGame(10003, NoteReply());
    EXPECT_TRUE(Finish({"reply SUCCESS"}));
    EXPECT_TRUE(Session().QUEST_INFO.contains(5));
    EXPECT_EQ(Session().PLAYER_INFO->pl_coin, "900");
}

TEST_F(BattleFlowsTest, AColosseumWinIsPaidBeforeTheCallerHearsOfIt) {
    AnswerSuccess(R"({"MY_RANK": "3", "ITEM_RESULT": {"Reason": "1", "CoinRet": "900", "CoinAdd": "400"}})");
    Session().ColosseumResultInfo(
        [&](const Shared<CColosseumResultInfoResult>& reply) {
            // Reads the coins inside the callback, because a check after Finish couldn't tell
            // whether they were stored before or after the caller was told.
            m_Services.Note("reply", reply->DATA->RESULT_DATA->MY_RANK, Session().PLAYER_INFO->pl_coin);
        },
        "VICTORY");
    EXPECT_TRUE(Finish({"reply 3 900"}));
}

TEST_F(BattleFlowsTest, ASavedDeckKeepsItsLeaderOnlyIfThatHeroIsStillInIt) {
    const auto deck = Session().GetHeroDeck(eGameType::MainPVP);
    // The saved deck is 12 and 37. Leader 37 stays and 40 goes, and 2 goes as well although "12"
    // contains that digit, so whole numbers must be compared. A leader of 0 means none.
    for (const auto& [before, after] : {std::pair("37", "37"), {"2", "0"}, {"40", "0"}}) {
        deck->hd_leader = before;
        Session().SaveHeroDeckInfo("12,37", eGameType::MainPVP, 1, [&](bool saved) { m_Services.Note(saved); });
        EXPECT_TRUE(Finish({"true"}));
        EXPECT_EQ(deck->hd_leader, after);
    }
}
