/*
 * Checks the story map and what hangs on it: stage details, automatic runs, speed clears, reward
 * boxes and the list of rewards. Each fixture signs a player in and sets MAX_DUNGEON before a test
 * opens a window, as both decide which stages can be reached. StoryMapTest needs session data
 * alone. The fixtures built on StubbedSession queue a reply, press a button, let the request
 * finish and then look at the form that was sent or at the changed session.
 */
#include <gmock/gmock.h>

#include "battle/flow/pause/ContinuePlaySettingWindow.h"
#include "data/TimeManager.h"
#include "data/rules/StageRules.h"
#include "data/services/BridgeServices.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/StoryRequests.h"
#include "screens/progress/map/SelectDungeonWindow.h"
#include "screens/progress/map/StageIcon.h"
#include "screens/progress/map/StageList.h"
#include "screens/progress/rewards/RewardResultWindow.h"
#include "screens/progress/rewards/StageRewardBox.h"
#include "screens/progress/special/SpecialDungeonDetailWindow.h"
#include "screens/progress/stage/SpeedClearReport.h"
#include "screens/progress/stage/SpeedClearWindow.h"
#include "screens/progress/stage/StageDetailWindow.h"
#include "shell/message/MessageBox.h"
#include "shell/widgets/ItemRewardBox.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TestDecks.h"

using enum eContinuePlaySettingWindow;
using testing::HasSubstr;

namespace {

struct StoryMapTest : GameTest {
    StoryMapTest() {
        // Six stages make an area, so stage 14 lies in the third one (13 to 18). The deck list is
        // left empty, which the test of the unready deck depends on.
        SignIn(R"({"PLAYER_INFO": {"pl_dungeon": "14"}, "DECK_INFO": []})");
        Session().CONFIG_DATA = Read<CConfigInfoResult_Data>(R"({"MAX_DUNGEON": "30"})");
    }

    static void Record(int stage, int grade, int stars) {
        Session().GetDungeonData(stage)->dn_level = ToText(grade);
        Session().GetDungeonData(stage)->dn_rate = ToText(stars);
    }

    // Returns 0 when no stage is open. Visibility is asked first, so an id left in a hidden window
    // does not count.
    static int OpenStage() {
        return Root().m_StageDetailWindow.IsVisible() ? Root().m_StageDetailWindow->m_nDungeonID : 0;
    }
};

TEST_F(StoryMapTest, AGradeNeedsThreeStarsOnEveryEarlierStage) {
    // Stages 1 to 5 have three stars at grade 2, stage 6 only two. Stage 1 therefore goes on to
    // grade 3, stage 6 stays at 2, and stage 7, which comes after the stage with two stars, gets 1
    // although its area is at level 3.
    for (int stage = 1; stage <= 6; ++stage) Record(stage, 2, stage == 6 ? 2 : 3);
    Session().GetDungeonAreaData(1)->dn_area_level = "3";
    Session().GetDungeonAreaData(2)->dn_area_level = "3";
    EXPECT_EQ(StageDetailWindow::GetDungeonLevel(1), 3);
    EXPECT_EQ(StageDetailWindow::GetDungeonLevel(6), 2);
    EXPECT_EQ(StageDetailWindow::GetDungeonLevel(7), 1);
}

TEST_F(StoryMapTest, LeavingASpecialDungeonEndsItsAutomaticRun) {
    Session().SPECIAL_DUNGEON_INFO =
        Read<CSpecialDungeonInfo>(R"({"sd_type1": "1", "sd_type2": "2", "sd_type3": "3", "sd_type4": "4"})");
    // Set before the window opens, so that there is a run for the closing to end.
    Session().m_ContinuePlayType = Continue;
    Root().m_SpecialDungeonDetailWindow->ShowSpecialDungeonDetailWindow(eGameType::SPECIAL_DUNGEON1,
                                                                        eContentsView::SpecialDungeon);
    Root().m_SpecialDungeonDetailWindow->OnCloseWindow();
    EXPECT_EQ(Session().m_ContinuePlayType, eContinuePlaySettingWindow::None);
}

TEST_F(StoryMapTest, LeadsOnAfterABattle) {
    using enum eContentsView;
    // The using declaration above brings in the None of eContentsView, which hides the one meant
    // here; the constant keeps the two apart.
    constexpr auto kOff = eContinuePlaySettingWindow::None;
    // Stage 5 has just been fought. SelectDungeon opens no stage and ends the run, and
    // RetryDungeon opens 5 again. The view with the next stage leads to 6, unless a plain Loop
    // holds it at 5. With untilThreeStars the stars decide: three lead to 6 as Continue, fewer
    // lead back to 5 as Loop.
    const struct {
        eContentsView view;
        eContinuePlaySettingWindow type;
        bool untilThreeStars;
        int stars;
        int stage;
        eContinuePlaySettingWindow typeAfter;
    } cases[] = {
        {SelectDungeon, Loop, false, 3, 0, kOff},
        {RetryDungeon, Continue, false, 1, 5, kOff},
        {RetryDungeon, Continue, true, 1, 5, Loop},
        {SelectDungeonAndNextDungeon, kOff, false, 3, 6, kOff},
        {SelectDungeonAndNextDungeon, Loop, false, 3, 5, Loop},
        {SelectDungeonAndNextDungeon, Loop, true, 3, 6, Continue},
        {SelectDungeonAndNextDungeon, Continue, false, 1, 6, Continue},
        {SelectDungeonAndNextDungeon, Continue, true, 2, 5, Loop},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        // A stage left open by the row before would otherwise be read as the result of this one.
        Root().m_StageDetailWindow->HideWindow();
        Root().m_ContinuePlaySettingWindow->HideWindow();
        Session().m_nCurrentDungeonID = 5;
        Session().m_ContinuePlayType = row.type;
        Session().m_bThreeStarCheck_Loop = row.untilThreeStars;
        Session().m_nLastStarRate = row.stars;
        Root().m_SelectDungeonWindow->ShowSelectDungeonWindow(row.view);
        EXPECT_EQ(OpenStage(), row.stage);
        EXPECT_EQ(Session().m_ContinuePlayType, row.typeAfter);
    }
}

TEST_F(StoryMapTest, TheRoadFillsTheGapBelowTheOpenAreaAndRunsOnPastTheLastOne) {
    StageList& list = *Root().m_SelectDungeonWindow->m_StageList;
    // Gives the height of the line that hangs on an area's icon, or -1 if it has none, which
    // matches no expected height.
    const auto road = [&](int area) {
        for (const auto& child : list.GetStageIcon(area)->GetNode().Children()) {
            if (child->Name() == "m_VerticalLine") return child->GetComponent<Sprite>()->Height();
        }
        return -1.0f;
    };
    constexpr float kGap = StageIcon::SLIDE_SIZE;
    // The server has opened stages up to 30, so area 5 is the last; the player has reached area 3.
    Root().m_SelectDungeonWindow->ShowSelectDungeonWindow(eContentsView::None);
    // Gives the list time to finish sliding before the heights are read.
    RunSeconds(3);
    EXPECT_FLOAT_EQ(road(2), 100);
    EXPECT_FLOAT_EQ(road(3), kGap + 100);
    EXPECT_FLOAT_EQ(road(5), 900);

    // The gap moves with the open area: the line of area 3 shrinks back to 100, while that of area
    // 5 grows from 900 to kGap + 900. Area 6 lies past the last one and still has its ordinary
    // line.
    list.SelectDungeonArea(5);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(road(3), 100);
    EXPECT_FLOAT_EQ(road(5), kGap + 900);
    EXPECT_FLOAT_EQ(road(6), 100);
}

TEST_F(StoryMapTest, AnAutomaticRunEndsWhereTheRoadDoes) {
    Session().CONFIG_DATA->MAX_DUNGEON = "12";
    Session().m_ContinuePlayType = Continue;
    // The player's own progress reaches 14, so it is only MAX_DUNGEON that refuses stage 13.
    Root().m_SelectDungeonWindow->ShowDungeonDetail(13);
    EXPECT_EQ(OpenStage(), 0);
    EXPECT_EQ(Session().m_ContinuePlayType, None);
}

TEST_F(StoryMapTest, AnAutomaticRunEndsWhenTheDeckIsNotReady) {
    Root().m_SelectDungeonWindow->ShowDungeonDetail(3);
    Root().m_StageDetailWindow->OnContinuePlaySetting();
    // Choosing Continue tries to start the stage at once. The empty deck turns the start down with
    // a message, and the type just chosen must not outlive it.
    Root().m_ContinuePlaySettingWindow->OnContinue();
    EXPECT_TRUE(Root().m_MessageBox.IsVisible());
    EXPECT_EQ(Session().m_ContinuePlayType, None);
}

TEST_F(StoryMapTest, TheRewardWindowForgetsAnEarlierLongerList) {
    RewardResultWindow& window = *Root().m_RewardResultWindow;
    // Fills the one shared window afresh and counts the cells that can be seen. Init() has to come
    // first, or the rewards of the call before would still be in the list.
    const auto cellsShownFor = [&](int rewards) {
        window.Init();
        for (int i = 0; i < rewards; ++i) window.AddReward(CommonItemInfo().SetMoney(2, 100));
        window.ShowRewardResultWindow();
        return std::ranges::count_if(window.GetNode().GetComponentsInChildren<ItemRewardBox>(),
                                     [](const auto& cell) { return cell->IsActiveInScene(); });
    };
    // The longer list goes first on purpose: it lights all 12 cells, and the list of two must then
    // darken ten of them.
    EXPECT_EQ(cellsShownFor(20), 12);
    EXPECT_EQ(cellsShownFor(2), 2);
}

TEST_F(StoryMapTest, ASpeedClearLeavesOutEquipmentThatTheReplyLacks) {
    // The first run's entry has no counterpart in the empty ITEM_RESULT, so its text ends after
    // experience and gold. The second run's entry needs none and is written out as Gold X40.
    const auto runs = SpeedClearReport(*Read<CGameResultInfoResultData>(R"({"dn_exp": "7", "dn_gold": "9",
        "ITEM_RESULT": {},
        "ADD_ITEM_LIST_SET": [[{"type": "1", "value": "5", "count": "1"}], [{"type": "3", "value": "2", "count": "40"}]]})"));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], "[FFFF00][Run 1][-] 7 Experience / 9 Gold\n\n");
    EXPECT_THAT(runs[1], HasSubstr("Gold X40"));
}

struct StageBoxTest : StubbedSession<GameTest> {
    StageBoxTest() {
        SignIn(R"({"PLAYER_INFO": {"pl_dungeon": "6"}, "DECK_INFO": []})");
        Session().CONFIG_DATA = Read<CConfigInfoResult_Data>(R"({"MAX_DUNGEON": "30"})");
        // Past the first difficulty, so every stage of the area counts three stars and all three boxes are earned.
        Session().GetDungeonAreaData(1)->dn_area_level = "2";
        for (int stage = 1; stage <= 6; ++stage) Session().GetDungeonData(stage);
        Root().m_SelectDungeonWindow->ShowSelectDungeonWindow(eContentsView::None);
    }

    static StageRewardBox& FirstBox() {
        return *Root().m_SelectDungeonWindow->GetNode().GetComponentsInChildren<StageRewardBox>().at(0);
    }
};

TEST_F(StageBoxTest, AnOpenedBoxShowsItsRewardWhetherOrNotTheReplyBringsTheArea) {
    // The reply without the area goes first, because the other one leaves dn_area_reward1 at 1 in
    // the session.
    for (const bool withArea : {false, true}) {
        SCOPED_TRACE(withArea);
        // Keeps hold of the old record, so that the comparison below shows whether the reply put a
        // new object in its place.
        const auto before = Session().GetDungeonAreaData(1);
        AnswerSuccess(withArea
                          ? R"({"ITEM_RESULT": {}, "DUNGEON_AREA_DATA": {"dn_area_id": "1", "dn_area_reward1": "1"}})"
                          : R"({"ITEM_RESULT": {}})");
        // Hidden again so that the second pass cannot succeed on the window that the first one
        // opened.
        Root().m_RewardResultWindow->HideWindow();
        FirstBox().OnOpenBox();
        FinishHttpRequests();
        RunFrames(1);

        EXPECT_TRUE(Root().m_RewardResultWindow.IsVisible());
        EXPECT_EQ(Session().GetDungeonAreaData(1) != before, withArea);
        EXPECT_EQ(LastForm()["m_nDungeonArea"], "1");
    }
}

// A full deck that leans on one strong hero, so that a start asks about the balance first.
struct StageStartTest : StubbedSession<GameTest>, BridgeServices {
    StageStartTest() {
        // The fixture is itself the bridge; once installed, it receives the tracking events in
        // Track().
        BridgeServices::Install();
        SignIn(R"({"PLAYER_INFO": {"pl_dungeon": "14", "pl_level": "30"}})");
        Session().CONFIG_DATA = Read<CConfigInfoResult_Data>(R"({"MAX_DUNGEON": "30"})");
        std::vector<TestHero> deck;
        for (int code = 1; code <= 6; ++code) deck.push_back({.code = code, .level = 1});
        deck[0] = {.code = 1, .level = 60, .grade = 9};
        TestDecks::Enlist(deck, eGameType::Dungeon, false);
        Root().m_SelectDungeonWindow->ShowDungeonDetail(3);
    }

    // Counts only the spending events and lets all others pass.
    void Track(const Text& event, const std::vector<TrackingValue>&) override {
        if (event == "spend_virtual_currency") ++m_nSpends;
    }

    int m_nSpends = 0;
};

TEST_F(StageStartTest, ADeclinedBalanceQuestionEndsTheRunAndAStartSpendsOnce) {
    StageDetailWindow& window = *Root().m_StageDetailWindow;
    Session().m_ContinuePlayType = Loop;
    window.OnPlayDungeon();
    ASSERT_TRUE(Root().m_MessageBox.IsVisible());
    // Declining must do two things: switch the run off and send nothing. That is why the request
    // list is checked before a reply is queued.
    Root().m_MessageBox->OnCancel();
    EXPECT_EQ(Session().m_ContinuePlayType, None);
    EXPECT_TRUE(m_Server.Requests().empty());

    AnswerSuccess(R"({"ITEM_RESULT": {"Reason": "1", "StrengthRet": "18", "StrengthAdd": "-1"}})");
    window.OnPlayDungeon();
    Root().m_MessageBox->OnOK();
    FinishHttpRequests();
    RunFrames(1);
    EXPECT_EQ(LastForm()["m_nTargetID"], "3");
    // The value comes from StrengthRet in the reply, not from adding StrengthAdd to what the
    // player had.
    EXPECT_EQ(Session().PLAYER_INFO->pl_strength, "18");
    // The count runs over both presses, so the declined one must not have reported a spend.
    EXPECT_EQ(m_nSpends, 1);
}

// Today's free ten is taken, so the paid offers show.
struct SpeedClearTest : StubbedSession<GameTest> {
    SpeedClearTest() {
        SignIn(R"({"PLAYER_INFO": {"pl_dungeon": "14"}, "DECK_INFO": []})");
        Session().CONFIG_DATA = Read<CConfigInfoResult_Data>(R"({"MAX_DUNGEON": "30"})");
        Session().PLAYER_SETTING_INFO = MakeShared<CPlayerSetting>();
        Session().PLAYER_SETTING_INFO->ps_sclear_free = ToText(TimeManager::GetCurrentTimestamp());
        Session().PLAYER_SETTING_INFO->ps_sclear_cnt = "10";
        Root().m_SelectDungeonWindow->ShowDungeonDetail(3);
        Root().m_SpeedClearWindow->ShowSpeedClearWindow();
    }

    // Presses the given button and returns the mode that was sent. Only the form matters, so a
    // failure will do as the reply; its message box is closed before the next press.
    std::string Send(void (SpeedClearWindow::*button)()) {
        AnswerFailure("IDS_ERROR_BUSY");
        (*Root().m_SpeedClearWindow.*button)();
        FinishHttpRequests();
        RunFrames(1);
        Root().m_MessageBox->OnCloseWindow();
        return LastForm()["m_strMode"];
    }
};

TEST_F(SpeedClearTest, TheModeNamesTheTickedOptionsAndATicketBuysBoth) {
    // The order in the tree decides which switch is which: experience first, equipment second. The
    // mode lists them the same way after the number of runs, so 10|0|1 means ten runs with
    // equipment only.
    const auto toggles = Root().m_SpeedClearWindow.Root().GetComponentsInChildren<Toggle>();
    Toggle& experience = *toggles.at(0);
    Toggle& equipment = *toggles.at(1);
    EXPECT_EQ(Send(&SpeedClearWindow::OnClearX1), "1|0|0");
    equipment.SetOn(true);
    EXPECT_EQ(Send(&SpeedClearWindow::OnClearX10), "10|0|1");

    // The ticket's run brings both bonuses; the switches say so, and stay so for the offers after it.
    equipment.SetOn(false);
    const auto ticket = MakeShared<CConsumableItemData>();
    // The number of the ticket serves as sid, as code and, below, as the key of the map.
    ticket->im_sid = ticket->im_code = ToText(StageRules::kSpeedClearTicket);
    ticket->im_cnt = "1";
    Session().ITEM_CONSUMABLE_INFO[StageRules::kSpeedClearTicket] = ticket;
    // Both switches are off before this press, so if they are on afterwards, the ticket has set
    // them.
    EXPECT_EQ(Send(&SpeedClearWindow::OnClearItem), "ITEM|1|1");
    EXPECT_TRUE(experience.IsOn());
    EXPECT_TRUE(equipment.IsOn());
}

}  // namespace
