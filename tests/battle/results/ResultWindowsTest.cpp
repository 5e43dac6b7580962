/*
 * Feeds hand-written server results to the victory and defeat windows and checks the texts, stars,
 * stored points and the RESULT they leave. The fixture enlists two heroes with known damage, since
 * the victory list is ordered and labelled by it. Timed behaviour is checked by running the game
 * clock forward between a show and a check. The windows are reused within a test, which is how
 * leftovers from an earlier showing come to light.
 */
#include <gmock/gmock.h>

#include "battle/flow/pause/ContinuePlaySettingWindow.h"
#include "battle/flow/results/GameDefeatWindow.h"
#include "battle/flow/results/GameResultWindow.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ArenaRequests.h"
#include "protocol/requests/StoryRequests.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TestDecks.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class ResultWindows : public GameTest {
protected:
    ResultWindows() {
        TestDecks::Enlist({{.code = 1004}, {.code = 2000}}, eGameType::MainPVP, false);
        // The two add up to 300, so the shares read 33% and 66%, with the fraction dropped.
        Session().GetHeroData(101)->GAMERESULT_DAMAGE = 100;
        Session().GetHeroData(102)->GAMERESULT_DAMAGE = 200;
    }

    static GameResultWindow& Victory() { return *Root().m_GameResultWindow; }

    // Both arguments are pasted into the JSON: rewards are the inside of an array and changes the
    // inside of an object, so callers leave out the outer brackets.
    static void WinStage(const std::string& rewards, const std::string& changes = "") {
        Victory().ShowDungeonResultWindow(
            *Read<CGameResultInfoResultData>(R"({"dn_rate": "3", "dn_gold": "70", "dn_exp": "9", "ADD_ITEM_LIST": [)" +
                                             rewards + R"(], "ITEM_RESULT": {)" + changes + "}}"));
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& label : Victory().GetNode().GetComponentsInChildren<Label>()) {
            // Labels that are switched off keep their text, so counting them would report things
            // the player does not see.
            if (label->IsActiveInScene()) texts.push_back(label->GetText());
        }
        return texts;
    }
};

TEST_F(ResultWindows, HeroesAreListedByDamageAndStrangersLeftOut) {
    // 999 belongs to no enlisted hero and must be passed over without upsetting the two around it.
    WinStage("", R"("HeroExpRet": [{"hr_sid": "102", "hr_add_exp": "32"}, {"hr_sid": "999"},
                                   {"hr_sid": "101", "hr_add_exp": "31"}])");
    const auto texts = Texts();
    EXPECT_THAT(texts, IsSupersetOf({"x70", "x9", "66% (200)", "33% (100)", "31", "32"}));
    // Fenna dealt 200 and Rowan 100, so she comes first although her serial is higher.
    EXPECT_LT(std::ranges::find(texts, "Lv.10 Fenna"), std::ranges::find(texts, "Lv.10 Rowan"));
}

TEST_F(ResultWindows, RewardsOfAnEarlierBattleDoNotLinger) {
    WinStage(R"({"type": "3", "value": "1", "count": "11"}, {"type": "3", "value": "1", "count": "22"})");
    EXPECT_THAT(Texts(), IsSupersetOf({"x11", "x22"}));
    Victory().OnReturn();

    // This reward has neither of the earlier counts, so an x11 or x22 on show could come only from
    // the first battle.
    WinStage(R"({"type": "1", "value": "404"})");
    EXPECT_THAT(Texts(), Not(Contains(testing::AnyOf("x11", "x22"))));
}

TEST_F(ResultWindows, TheLevelUpBannerGoesByItself) {
    WinStage("", R"("LevelRet": "11")");
    EXPECT_THAT(Texts(), Contains("Level 11!"));
    RunSeconds(4);
    EXPECT_THAT(Texts(), Not(Contains("Level 11!")));
    EXPECT_TRUE(Victory().IsVisible());
}

TEST_F(ResultWindows, ContinuePlayClosesTheWindowAfterTwoSeconds) {
    Session().m_ContinuePlayType = eContinuePlaySettingWindow::Loop;
    WinStage("");
    // The window is still up at two seconds and must be gone by the third.
    RunSeconds(2);
    EXPECT_TRUE(Victory().IsVisible());
    RunSeconds(1);
    EXPECT_FALSE(Victory().IsVisible());
    EXPECT_EQ(Victory().RESULT, eGameResultWindow_Result::Continue);
}

TEST_F(ResultWindows, ASpecialDungeonGoesOnUnlessItsCountdownIsCancelled) {
    const auto reply = Read<CSpecialGameResultInfoData>(R"({"RESULT_DATA": {"ITEM_RESULT": {}}})");
    Victory().ShowSpecialDungeonResultWindow(*reply);
    // Cancelling stops the countdown, so the window outlasts the seven seconds that close it in
    // the second half.
    Root().m_ContinuePlaySettingWindow->OnCancel();
    RunSeconds(7);
    EXPECT_TRUE(Victory().IsVisible());
    Victory().OnReturn();

    // The same reply is shown again to prove that the earlier cancel does not carry over.
    Victory().ShowSpecialDungeonResultWindow(*reply);
    RunSeconds(7);
    EXPECT_FALSE(Victory().IsVisible());
    EXPECT_EQ(Victory().RESULT, eGameResultWindow_Result::Continue);
    EXPECT_EQ(Session().m_ContinuePlayType, eContinuePlaySettingWindow::Continue);
}

TEST_F(ResultWindows, AnArenaVictoryShowsItsChestAndStoresItsPoints) {
    // The stored row starts without points, so the 130 found at the end must come from the reply.
    // The label shows the gain of 30, not the total.
    Session().ARENA_POINT_INFO = ReadList<CArenaPointInfo>(R"([{"ap_gametype": "2", "ap_league": "1"}])");
    Victory().ShowArenaResultWindow(*Read<CArenaResultInfoResultData>(
        R"({"ap_gametype": "2", "ap_point": "130", "ap_point_add": "30", "ap_league": "1",
            "ARENA_REWARD_INFO": {"ar_grade": "2", "ar_league": "1"}})"));
    EXPECT_THAT(Texts(), IsSupersetOf({"30", "66% (200)"}));
    EXPECT_THAT(Texts(), Contains(testing::EndsWith("Iron Chest")));
    EXPECT_EQ(Session().GetArenaPoint(2)->ap_point, "130");
}

TEST_F(ResultWindows, ADefeatLightsTwoStarsAtMostAndForgetsAnEarlierRetry) {
    GameDefeatWindow& defeat = *Root().m_GameDefeatWindow;
    defeat.ShowGameDefeatWindow(3);
    // The list counts from 0, so three stars asked for light the second and leave the third dark.
    EXPECT_EQ(defeat.m_StarList[1]->SpriteName(), "ResultStart_On");
    EXPECT_EQ(defeat.m_StarList[2]->SpriteName(), "ResultStart_Off");
    defeat.OnContinue();
    EXPECT_EQ(defeat.RESULT, eGameResultWindow_Result::Retry);

    // RESULT still holds Retry from above, and leaving this time must replace it with Return.
    defeat.ShowGameDefeatWindow(0);
    defeat.MoveBack();
    EXPECT_EQ(defeat.RESULT, eGameResultWindow_Result::Return);
}

}  // namespace
