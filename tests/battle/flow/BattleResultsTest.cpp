/*
 * Follows a battle from its last blow to the window that comes after it: what is reported to the
 * server, how the reply fills the doors of the box, and where the player ends up when the server
 * refuses or data is missing. A test queues the server's answer before the step that sends the
 * report, waits for a window, and then compares the doors, the last form sent and the windows in
 * sight. Where the game is expected to log errors, an ExpectedErrors object is created before they
 * occur and its lines are checked afterwards.
 */
#include <gmock/gmock.h>

#include "battle/flow/box/TobbleBoxSlot.h"
#include "battle/flow/results/GameDefeatWindow.h"
#include "engine/crypto/AES256Cipher.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"
#include "shell/message/MessageBox.h"
#include "tests/battle/flow/BattleFlowTest.h"
#include "tests/support/engine/ExpectedErrors.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using enum eTobbleCommandType;

struct BattleResultsTest : BattleFlowTest {
    template <class Field>
    static std::vector<Field> Doors(Field TobbleCommand::* field) {
        // Reads one field of the command behind each door, in door order, so that a test can
        // compare the whole row. Every door must have its command by then.
        std::vector<Field> shown;
        for (const auto& slot : Box().m_SlotList) shown.push_back((*slot->m_hTobbleCommand).*field);
        return shown;
    }

    void WaitFor(const WindowSlotBase& window) {
        RunUntil([&] { return window.IsVisible(); });
    }
};

TEST_F(BattleResultsTest, EquipmentWithoutARecordIsLeftOutAndTheVictoryIsReportedOnce) {
    const ExpectedErrors errors;
    Start(eGameType::Dungeon);
    FellEveryWave();
    // Two gains for three doors. The first has only a type and is left out, so the 300 of the
    // second move up to the first door. The two doors left over stay empty and log a line each.
    AnswerSuccess(R"({"ADD_ITEM_LIST":[{"type":"1"},{"type":"3","value":"2","count":"300"}]})");
    Box().Open();
    // A second call while the first report is under way, and a third from OpenBox() below, must
    // not send the victory again; the count of requests at the end shows it.
    Box().Open();
    RunUntil([] { return Box().m_SlotList[0]->IsOpen(); });
    OpenBox();

    EXPECT_THAT(Doors(&TobbleCommand::COMMAND_TYPE), ElementsAre(Reward, None, None));
    EXPECT_THAT(Doors(&TobbleCommand::COUNT), ElementsAre(300, 0, 0));
    EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("door 2"), HasSubstr("door 3")));
    EXPECT_EQ(m_Server.Requests().size(), 1u);
}

TEST_F(BattleResultsTest, AnArenaChestEndsAtItsRealGrade) {
    Start(eGameType::MainPVP);
    FellEveryWave();
    AnswerSuccess(R"({"ARENA_REWARD_INFO":{"ar_sid":"1","ar_gametype":"2","ar_slot":"1","ar_grade":"4","ar_date":"0"},
                      "ap_gametype":"2","ap_point":"30","ap_league":"1","ap_point_add":"30"})");
    OpenBox();

    EXPECT_EQ(LastForm()["m_strMode"], "NONE");
    // All three doors show the ar_grade of the reply, so it makes no difference which one the
    // player looks at.
    EXPECT_THAT(Doors(&TobbleCommand::VALUE), ElementsAre(4, 4, 4));
    Box().Close();
    EXPECT_TRUE(Root().m_GameResultWindow.IsVisible());
}

// A door's caption wraps, and one so long that it shrinks to its smallest size still keeps off the pictures over it.
TEST_F(BattleResultsTest, EveryLineOfADoorsCaptionReadsWholeBetweenItsFrameAndItsOpenDoor) {
    // The frame's band, as drawn, leaves 49 on either side of the card's middle; the letters keep their outline and a
    // little more off both it and the door.
    constexpr float kFrameInside = 49;
    // With the frame's 49 this allows letters from -46 to 46 across the card.
    constexpr float kRoom = 3;
    Start(eGameType::Dungeon);
    TobbleBoxSlot& slot = *Box().m_SlotList[0];
    // Everything is measured in the slot's own space, so the slot's place and scale on screen drop
    // out of the numbers.
    const Affine toSlot = slot.GetNode().WorldTransform().Inverse();
    const auto onSlot = [&](const Node& node, const Rect& rect) {
        return toSlot.Apply(node.WorldTransform().Apply(rect));
    };
    for (const std::string text : {"Lv.2 Trödel-Stab", "Lv.10 Morgenrötlicher Eichenbrett-Trödelstab +999"}) {
        slot.SetCustomData("", text);
        slot.Open();
        // Lets the door come to rest before its top edge is measured.
        RunSeconds(2);
        const Node* door = FindNamed(slot.GetNode(), "m_DoorBottom");
        const float doorTop = onSlot(*door, door->GetComponent<Sprite>()->DrawnBounds()).max.y;
        const Node* caption = FindNamed(slot.GetNode(), "m_DescLabel");
        const std::vector<Label::Line> lines = caption->GetComponent<Label>()->Lines();
        // A caption on a single line would make the checks below say nothing about wrapping.
        ASSERT_GE(lines.size(), 2u) << text;
        for (const Label::Line& line : lines) {
            const Rect letters = onSlot(*caption, line.letters);
            // The caption sits above the lower door leaf, and y grows upwards, so the lowest point
            // of the letters is held against the door's top.
            EXPECT_GE(letters.min.y, doorTop + kRoom) << line.text;
            EXPECT_GE(letters.min.x, -kFrameInside + kRoom) << line.text;
            EXPECT_LE(letters.max.x, kFrameInside - kRoom) << line.text;
        }
    }
}

TEST_F(BattleResultsTest, AColosseumVictoryWithoutRewardsGoesStraightToItsWindow) {
    // Queued before the battle, because this victory is reported without the box being opened. The
    // reply has no item list at all, which is what leads straight to the result window.
    AnswerSuccess(R"({"MY_RANK":"7"})");
    Start(eGameType::ColosseumPVP);
    FellEveryWave();
    WaitFor(Root().m_GameResultWindow);
    EXPECT_EQ(LastForm()["m_strMode"], "VICTORY");
}

TEST_F(BattleResultsTest, AColosseumVictoryWithAnEmptyListOpensEmptyDoors) {
    const ExpectedErrors errors;
    // An empty list is not the same as none: the box still opens, with three empty doors that log
    // a line each, and the result window waits until the box is closed.
    AnswerSuccess(R"({"ADD_ITEM_LIST":[],"MY_RANK":"7"})");
    Start(eGameType::ColosseumPVP);
    FellEveryWave();
    OpenBox();
    EXPECT_FALSE(Root().m_GameResultWindow.IsVisible());
    EXPECT_THAT(Doors(&TobbleCommand::COMMAND_TYPE), Each(None));
    EXPECT_EQ(errors.Lines().size(), 3u);

    Box().Close();
    EXPECT_TRUE(Root().m_GameResultWindow.IsVisible());
}

TEST_F(BattleResultsTest, AClanWarVictoryNamesTheFallenAndWaitsForThePlayer) {
    AnswerSuccess(R"({"STAR_GAIN":"2","STAR_RESULT":"2"})");
    Start(eGameType::CLAN_WAR_ATTACK);
    Battle().SetFriendlyMode();
    FellEveryWave();
    // Auto play going off marks the point at which the battle waits for the player.
    RunUntil([] { return !Battle().m_bAuto; });

    // The ids of both fallen foes, joined by a comma.
    EXPECT_EQ(LastForm()["m_strEnemyList"], "201,202");
    EXPECT_EQ(LastForm()["m_strMode"], "FRIEND");
    // A STAR_GAIN of 2 lights the first two of the three doors.
    EXPECT_THAT(Doors(&TobbleCommand::COMMAND_TYPE), ElementsAre(Star_Enable, Star_Enable, Star_Disable));
}

TEST_F(BattleResultsTest, ARefusedVictoryIsSentOnceAndLeavesTheBattleAfterItsError) {
    Session().PLAYER_SETTING_INFO = Read<CPlayerSetting>("{}");
    // Only results count: the screen that a clan war returns to asks for its own data, sooner or later.
    const auto results = [this] {
        return std::ranges::count_if(m_Server.Requests(), [](const StubHttpServer::Received& request) {
            return request.m_strTarget.ends_with("result");
        });
    };
    for (const eGameType type : {eGameType::MainPVP, eGameType::ColosseumPVP, eGameType::CLAN_WAR_ATTACK}) {
        SCOPED_TRACE(static_cast<int>(type));
        Start(type);
        AnswerFailure("IDS_ERROR_BUSY");
        // The server keeps the requests of the earlier rounds, so each round counts from where it
        // starts.
        const auto sent = results();
        FellEveryWave();
        Box().Open();
        WaitFor(Root().m_MessageBox);
        // The box is opened once before the error shows and once while it is on screen. Neither
        // call may send the result again or open a door.
        Box().Open();
        RunSeconds(1);
        EXPECT_EQ(results(), sent + 1);
        EXPECT_FALSE(Box().m_SlotList[0]->IsOpen());
        EXPECT_TRUE(Battle().IsVisible());

        // Closing the message is what ends the battle; until then it stays visible behind the
        // error.
        Root().m_MessageBox->OnCloseWindow();
        RunFrames(3);
        EXPECT_FALSE(Battle().IsVisible());
        EXPECT_FALSE(Root().m_GameResultWindow.IsVisible());
        EXPECT_EQ(results(), sent + 1);
    }
}

// Shared by two tests. The level record stands at level 2 with a progress of 0, whereas the battle
// fought was at progress 4: the level has been completed.
constexpr const char* kLastStepReply = R"({"ITEM_RESULT":{"CoinAdd":"1200","ExpAdd":"300","ConsumableRet":[
    {"im_sid":"501","im_code":"11301","im_add":"2","im_cnt":"2"},
    {"im_sid":"502","im_code":"11001","im_add":"4","im_cnt":"4"},
    {"im_sid":"503","im_code":"10201","im_add":"4","im_cnt":"4"}]},
    "SPECIAL_DUNGEON_LEVEL":{"sd_level_type":"1","sd_level_level":"2","sd_level_progress":"0"}})";

TEST_F(BattleResultsTest, TheLastStepOfASpecialDungeonLevelIsAnnounced) {
    Start(eGameType::SPECIAL_DUNGEON1);
    FellEveryWave();
    EXPECT_EQ(Battle().m_nDungeonProgress, 4);
    AnswerSuccess(kLastStepReply);
    OpenBox();
    Box().Close();
    // The announcement comes when the result window is closed, not when it opens.
    Root().m_GameResultWindow.Root().GetComponent<CWindow>()->OnCloseWindow();
    EXPECT_TRUE(Root().m_MessageBox.IsVisible());
}

// Each lookup logs the missing row; nothing else may go wrong for want of it.
TEST_F(BattleResultsTest, ASpecialDungeonWithoutItsRowIsRefusedBeforeItsFirstWaveAndLeadsBackToTheList) {
    Session().SPECIAL_DUNGEON_INFO = Read<CSpecialDungeonInfo>(R"({"sd_type1": "1", "sd_type2": "2"})");
    // With this limit code the lookup for the first special dungeon finds no row.
    Session().GetDungeonLimitCode(1)->dn_limit_code = "0";
    const ExpectedErrors errors;
    TestDecks::Enlist({{.code = 1004}}, eGameType::SPECIAL_DUNGEON1, false);
    // Calls Init() directly, since Start() would wait for the box to be ready; here the message is
    // what to wait for.
    Battle().Init(eGameType::SPECIAL_DUNGEON1, 0, 1,
                  PlayDungeon::MonsterList{MakeShared<MonsterSetCode>(MonsterSetCode{.o = 1, .l = 1})});
    WaitFor(Root().m_MessageBox);
    Root().m_MessageBox->OnCloseWindow();
    WaitFor(Root().m_GameDefeatWindow);
    // The way back leads over the message and the defeat window to the list of special dungeons.
    Root().m_GameDefeatWindow->OnReturn();
    RunFrames(3);

    EXPECT_FALSE(Battle().IsVisible());
    EXPECT_TRUE(Root().m_SpecialDungeonWindow.IsVisible());
    // A battle that never began is not reported.
    EXPECT_TRUE(m_Server.Requests().empty());
    EXPECT_THAT(errors.Lines(), Each(HasSubstr("1 special dungeon code is null!")));
}

TEST_F(BattleResultsTest, TheLastStepOfASpecialDungeonWhoseRowHasGoneIsStillAnnounced) {
    Start(eGameType::SPECIAL_DUNGEON1);
    FellEveryWave();
    AnswerSuccess(kLastStepReply);
    OpenBox();
    Box().Close();
    // The row is taken away only after the box has closed. The battle has run with it, and just
    // the announcement has to do without.
    Session().GetDungeonLimitCode(1)->dn_limit_code = "0";
    const ExpectedErrors errors;
    Root().m_GameResultWindow.Root().GetComponent<CWindow>()->OnCloseWindow();
    EXPECT_TRUE(Root().m_MessageBox.IsVisible());
    EXPECT_THAT(errors.Lines(), Each(HasSubstr("1 special dungeon code is null!")));
}

TEST_F(BattleResultsTest, ABattleWithoutAnOpponentIsLeftWithoutAResult) {
    TestDecks::Enlist({{.code = 1004}}, eGameType::MainPVP, false);
    Session().DECK_INFO_OPPONENT = {};
    // With auto play on, the box would be played as soon as the battle allowed it. The 600 frames
    // below give it that chance, and it must still be in its Ingame mode.
    Battle().m_bAuto = true;
    Battle().Init(eGameType::MainPVP, 1, 1);
    WaitFor(Root().m_MessageBox);
    RunUntil([] { return Box().IsInit(); });
    RunFrames(600);
    EXPECT_EQ(Box().GetMode(), eTobbleBoxMode::Ingame);

    Root().m_MessageBox->OnCloseWindow();
    EXPECT_FALSE(Battle().IsVisible());
    EXPECT_TRUE(Root().m_ArenaStartWindow.IsVisible());
}

TEST_F(BattleResultsTest, AWaveThatNamesNoMonstersEndsTheBattleWithoutAResult) {
    for (const auto& wave : Session().GetDungeonMonsterCode(1)) {
        // Only the second wave loses its monsters, so the battle starts normally and runs into the
        // gap later.
        if (wave->dm_order == "2") wave->ms_code = "999999";
    }
    const ExpectedErrors errors;
    Start(eGameType::Dungeon);
    // Works like FellEveryWave() but stops at the message, because this battle has no result to
    // wait for. A team without characters is passed over.
    RunUntil([] {
        const auto enemy = Battle().m_Team_Enemy;
        if (enemy && !enemy->m_hCharacterList.empty() && !enemy->IsClear()) enemy->ClearTest();
        return Root().m_MessageBox.IsVisible();
    });
    const auto labels = Root().m_MessageBox.Root().GetComponentsInChildren<Label>();
    // Looks for the text itself, so that some other message cannot pass for this one.
    EXPECT_TRUE(std::ranges::any_of(
        labels, [](const Ref<Label>& label) { return label->GetText() == GetString("IDS_INVALID_DUNGEON"); }));
    EXPECT_TRUE(errors.Contain("Dungeon Not Found!"));

    Root().m_MessageBox->OnCloseWindow();
    EXPECT_FALSE(Battle().IsVisible());
    EXPECT_TRUE(Root().m_SelectDungeonWindow.IsVisible());
    // Leaves time for a late report, which must not come.
    RunFrames(60);
    EXPECT_TRUE(m_Server.Requests().empty());
}

TEST_F(BattleResultsTest, EachBossIsReportedUnderTheLastRunIdAndARefusedDefeatStillEnds) {
    Start(eGameType::BOSS_DUNGEON_HADES);
    Session().GetHeroData(TestDecks::kFirstAlly)->GAMERESULT_DAMAGE = 12345.6f;
    // The bw_id of this reply has to come back as the m_strMode of the next report.
    AnswerSuccess(R"({"BOSSWAR_INFO":{"bw_id":"second","bw_damage":"12"}})");
    Battle().m_Team_Enemy->ClearTest();
    RunUntil(
        [] { return Battle().m_nDungeonProgress == 3 && Battle().m_Team_Ally->m_TeamStatus == eTeamStatus::Idle; });
    EXPECT_EQ(LastForm()["m_nProgress"], "1");
    // The 12345.6 set above goes out as 12, in thousands and without the fraction.
    EXPECT_EQ(LastForm()["m_nDamage"], "12");

    const Unit boss = Battle().m_Team_Enemy->GetCharacterDataByIndex(0);
    // Leaves the boss 0.3 per cent of its health. The report gives this as 1 and not 0, so a boss
    // that still stands is not taken for a fallen one.
    boss->PLAYING_DATA.m_fHP = boss->BASE_DATA.MaxHP() * 0.003f;
    AnswerFailure("IDS_ERROR_BUSY");
    Battle().m_Team_Ally->ClearTest();
    // Set after the team has fallen but before another frame runs, so the report finds these
    // values. The 40.9 is cut to 40.
    for (const Unit& unit : Battle().m_Team_Ally->GetCharacterListAll()) unit->PLAYING_DATA.m_fSP = 40.9f;
    WaitFor(Root().m_MessageBox);
    EXPECT_EQ(LastForm()["m_strMode"], "second");
    EXPECT_EQ(LastForm()["m_nDamage"], "1");
    // The heroes' status is encrypted with the session's key. Decrypting it lets the test compare
    // the whole text, including the order of the fields and the -1 for the health of the fallen.
    EXPECT_EQ(AES256Cipher::AES_decrypt(LastForm()["m_strHeroStatus"], Session().m_strAesKey),
              R"({"HERO_INFO":[{"hr_sid":"101","hr_hp":"-1","hr_sp":"40","hr_tp":"-1"},)"
              R"({"hr_sid":"102","hr_hp":"-1","hr_sp":"40","hr_tp":"-1"}],"boss_hp":"1"})");

    Root().m_MessageBox->OnCloseWindow();
    // Even though the server refused the report, the player still gets the defeat window.
    WaitFor(Root().m_GameDefeatWindow);
}

TEST_F(BattleResultsTest, ARefusedBossReportLeavesTheBattleOnceTheErrorIsRead) {
    Start(eGameType::BOSS_DUNGEON_HADES);
    AnswerFailure("IDS_ERROR_BUSY");
    Battle().m_Team_Enemy->ClearTest();
    WaitFor(Root().m_MessageBox);
    // The message does not give way by itself: after 300 frames the battle is still there.
    RunFrames(300);
    EXPECT_TRUE(Battle().IsVisible());

    // Meant for the bosswarinfo request that follows once the message is closed, so it has to be
    // queued before that.
    AnswerSuccess("{}");
    Root().m_MessageBox->OnCloseWindow();
    RunUntil([] { return !Battle().IsVisible(); });
    EXPECT_EQ(Session().m_ContinuePlayType, eContinuePlaySettingWindow::None);
    // The boss was beaten, so a refused report must not end in a defeat window.
    EXPECT_FALSE(Root().m_GameDefeatWindow.IsVisible());
    EXPECT_TRUE(m_Server.Requests().back().m_strTarget.ends_with("bosswarinfo"));
}

/// A clan-war reply to a defeat, and the first star of the defeat window.
struct ClanWarDefeat : BattleResultsTest, testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ClanWarDefeat, ShowsStarsOnlyFromAGoodReply) {
    const auto [reply, firstStar] = GetParam();
    Start(eGameType::CLAN_WAR_ATTACK);
    // The parameter is a whole reply with its outer RESULT, so it is signed here as it stands.
    m_Server.Answer(Signed(reply));
    Battle().m_Team_Ally->ClearTest();
    RunUntil([] {
        // A reply may bring up a message first. Closing it within the wait lets all the cases
        // reach the defeat window.
        if (Root().m_MessageBox.IsVisible()) Root().m_MessageBox->OnCloseWindow();
        return Root().m_GameDefeatWindow.IsVisible();
    });
    EXPECT_EQ(Root().m_GameDefeatWindow->m_StarList[0]->SpriteName(), firstStar);
}

// Only the first reply carries a star. A success without RESULT_DATA and a refusal must both leave
// it dark.
INSTANTIATE_TEST_SUITE_P(
    Replies, ClanWarDefeat,
    testing::Values(std::pair{R"({"RESULT":"SUCCESS","DATA":{"RESULT_DATA":{"STAR_GAIN":"1"}}})", "ResultStart_On"},
                    std::pair{R"({"RESULT":"SUCCESS","DATA":{}})", "ResultStart_Off"},
                    std::pair{R"({"RESULT":"FAIL","DATA":{"ERROR_CODE":"IDS_ERROR_BUSY","ERROR_DESC":"No."}})",
                              "ResultStart_Off"}));

}  // namespace
