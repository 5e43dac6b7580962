/*
 * Opens the boss war window on stubbed server replies and checks the jump offer, its confirmation
 * message and the wording of damage. Open sets the reply, shows the window and waits for it; the
 * tests then read button sets, session totals or label texts. Replies must be set before the call
 * that asks for them.
 */
#include "battle/flow/start/BossStartWindow.h"
#include "engine/widgets/Label.h"
#include "shell/GetString.h"
#include "shell/message/MessageBox.h"
#include "tests/battle/flow/BattleFlowTest.h"

namespace {

struct BossStartTest : BattleFlowTest {
    static BossStartWindow& Window() { return *Root().m_BossStartWindow; }

    void Open(const char* level, const char* damage, const char* bestLevel, const char* bestDamage) {
        AnswerSuccess(
            fmt::format(R"({{"BOSSWAR_INFO":{{"bw_level":"{}","bw_damage":"{}","bw_maxlevel":"{}","bw_maxdamage":"{}",)"
                        R"("bw_open":"1","bw_type":"0","bw_rivival":"0"}}}})",
                        level, damage, bestLevel, bestDamage));
        // Hiding first matters when Open runs in a loop: a window still up from the last round
        // would end the wait below at once.
        Window().HideWindow();
        Window().ShowBossStartWindow({}, {});
        RunUntil([] { return Root().m_BossStartWindow.IsVisible(); });
    }

    static bool Reads(WindowSlotBase& window, const std::string& text) {
        const auto labels = window.Root().GetComponentsInChildren<Label>();
        return std::ranges::any_of(labels, [&](const Ref<Label>& label) { return label->GetText() == text; });
    }
};

// Totals run far beyond 32 bits in a long war.
TEST_F(BossStartTest, TheJumpIsOfferedByTheLongTotals) {
    struct Case {
        const char* level;
        const char* damage;
        bool isJumpOffered;
    };
    // Against a best of level 10 and 5000000000, the jump needs both values to be lower. Cut to 32
    // bits, 5000000000 would become 705032704 and wrongly pass as lower than the best.
    for (const auto& [level, damage, isJumpOffered] :
         {Case{"9", "3000000000", true}, {"9", "5000000000", false}, {"10", "3000000000", false}}) {
        SCOPED_TRACE(fmt::format("{} {}", level, damage));
        Open(level, damage, "10", "5000000000");
        EXPECT_EQ(Session().m_nBosswarDamage, Util::ToLong(damage, 0));
        EXPECT_EQ(Window().m_StartButtonSet2->IsActiveSelf(), isJumpOffered);
        // Both are booleans, so this and the line above demand that exactly one button set is
        // shown.
        EXPECT_NE(Window().m_StartButtonSet1->IsActiveSelf(), isJumpOffered);
    }
}

TEST_F(BossStartTest, TheJumpNamesTheBestLevelAndDamageAndCancelSendsNothing) {
    Session().CONFIG_DATA->REVIEW_MODE = "1";
    TestDecks::Enlist({{.code = 1004}, {.code = 2000}}, eGameType::BOSS_DUNGEON_HADES, false);
    Open("9", "3000000000", "10", "5000000000");
    // Counted after Open, so the requests made by opening are left out.
    const size_t sent = m_Server.Requests().size();
    Window().OnStartBossWarWithJump();
    RunUntil([] { return Root().m_MessageBox.IsVisible(); });
    EXPECT_TRUE(Reads(Root().m_MessageBox, GetString("MSG_SPEEDUP_BOSSWAR", "10", "5000G")));
    Root().m_MessageBox->OnCloseWindow();
    // Gives a request started by the cancel time to reach the server before counting again.
    RunFrames(10);
    FinishHttpRequests();
    EXPECT_EQ(m_Server.Requests().size(), sent);
}

// The war's damage is counted in thousands, in the words and marks of the player's language, on the window and in the
// ranking alike.
TEST_F(BossStartTest, DamageIsCountedInThousandsInThePlayersLanguage) {
    Session().LOCAL_LANGUAGE->LANGUAGE = LanguageType::Deutsch;
    Session().LoadStringTable();
    Open("9", "1234567", "10", "5000000000");
    EXPECT_TRUE(Reads(Root().m_BossStartWindow, "1.234.567\u00a0Tsd."));

    AnswerSuccess(
        R"({"BOSSWAR_INFO":{"bw_level":"9","bw_damage":"1234567","bw_maxlevel":"10","bw_maxdamage":"5000000000",)"
        R"("bw_open":"1","bw_type":"0","bw_rivival":"0"},)"
        R"("BOSSWAR_RANK_LIST":[{"rank_id":"1","pl_level":"30","pl_name":"Ana","rank_value":"25000","mb_sid":"7"}]})");
    // The ranking is read from the reply set just above, where 25000 must come out as 25.000 with
    // a no-break space before the unit.
    Window().OnTopRank();
    RunUntil([] { return Root().m_RankingWindow.IsVisible(); });
    RunFrames(2);
    EXPECT_TRUE(Reads(Root().m_RankingWindow, "25.000\u00a0Tsd."));
}

}  // namespace
