/*
 * Works the controls of a running battle: zooms, pause, the box and its doors, item slots, the
 * skill gauge, auto play, the continue-play countdown and the tutorial's arrow. A test starts a
 * battle, calls the handlers directly, runs frames and then reads the state of the objects on
 * screen. Where chance decides, the test scripts the next random draws just before the step that
 * uses them, so the order of those lines matters. Session settings that shape a battle are
 * likewise put in place before it starts.
 */
#include <gmock/gmock.h>

#include "battle/flow/box/TobbleBoxSlot.h"
#include "battle/flow/creature/TobbleSkillButton.h"
#include "battle/flow/items/IngameItemSlot.h"
#include "battle/flow/pause/ContinuePlaySettingWindow.h"
#include "battle/flow/pause/PauseConfirmWindow.h"
#include "battle/units/HeroCodes.h"
#include "data/enums/LanguageType.h"
#include "data/tables/rows/StoryCode.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "shell/widgets/UIButtonHelper.h"
#include "startup/story/StoryController.h"
#include "tests/battle/flow/BattleFlowTest.h"

namespace {

struct BattleControlsTest : BattleFlowTest {
    static bool IsIdle() { return Box().GetTobbleBoxStatus() == eTobbleBoxStatus::Idle; }

    /// The player's gauge once a lone Nettie, with her partner, stands ready.
    float GaugeWithToadflaxAt(int level) {
        // Has to be set before the battle starts, because the limit on small decks goes by the
        // level.
        Session().PLAYER_INFO->pl_level = ToText(level);
        Start(eGameType::Dungeon, {}, {{.code = HeroCodes::kNettie, .partnerGrade = 1}});
        // The points go to the partner's own side only.
        EXPECT_EQ(Battle().m_TobbleSkillButton_Enemy->m_fSkillPoint, 0);
        return Battle().m_TobbleSkillButton_Ally->m_fSkillPoint;
    }
};

TEST_F(BattleControlsTest, QueuedZoomsRunOnceEachEvenAcrossALongPause) {
    Start(eGameType::MainPVP);
    Session().GetLocalSettingOption()->m_ZOOM = "ON";
    std::string calls;
    for (const char name : {'a', 'b'}) {
        // Each callback writes the zoom's name and a mark of its own, so "a<a!a>" is zoom a run
        // through once. The name is captured by value because the callbacks run long after the
        // loop has moved on.
        const auto note = [&, name](char step) { return [&, name, step] { calls += {name, step}; }; };
        const Ref<Node> team = Battle().m_Team_Ally->GetNode();
        Battle().ZoomToCharacter(team, team, -1, note('<'), note('>'), 0.33f, {}, note('!'));
    }
    RunFrames(5);
    // The pause falls between the second and the third callback of zoom a. The 300 frames after it
    // must neither finish a nor start b.
    Battle().OnPause();
    RunFrames(300);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(calls, "a<a!");

    Root().m_PauseConfirmWindow->OnCancel();
    RunSeconds(4);
    // The queue picks up where it stopped: a gets its missing callback, and only then does b
    // begin. Nothing is called twice.
    EXPECT_EQ(calls, "a<a!a>b<b!b>");
    EXPECT_EQ(Time::Scale(), Session().BASE_TIME_SCALE);
}

TEST_F(BattleControlsTest, ThePauseWindowOutlastsTheSplash) {
    Start(eGameType::MainPVP);
    Root().ShowPauseSplash();
    Root().ShowPauseSplash();
    // One hide undoes both shows. The second show must not make the hide bring back a stopped
    // clock instead of the battle's 1.8.
    Root().HidePauseSplash();
    EXPECT_EQ(Time::Scale(), 1.8f);

    Battle().OnPause();
    Root().ShowPauseSplash();
    Root().HidePauseSplash();
    // The pause window was there before the splash, so the clock stays stopped when the splash
    // goes.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Battle().IsPause());
}

TEST_F(BattleControlsTest, TheWatchdogFinishesAStalledTurnInManualPlay) {
    Start(eGameType::MainPVP);
    for (const auto& team : {Battle().m_Team_Ally, Battle().m_Team_Enemy}) {
        // An empty handler takes the place of the one that hears of a team's finished action, so
        // the turn cannot go on in the usual way.
        team->SetCompleteEvent([](CharacterTeamManager&) {});
    }
    Random::Game().Script({0, 0, 0});
    OpenBox();
    Box().Close();
    RunSeconds(4);
    // The turn must still hang after four seconds, or the test would not show that anything
    // rescued it. RunUntil() then allows up to 30 seconds more and throws if the box never gets
    // back to Idle.
    EXPECT_FALSE(IsIdle());
    RunUntil(IsIdle);
}

TEST_F(BattleControlsTest, TheColosseumRollOpensTheDoorForEveryPlaceItTries) {
    // Two a side: the first turn takes the places 0, 0 and 1, and the second one's middle door finds nobody at 2 to 5.
    Start(eGameType::ColosseumPVP);
    int rolls = 0;
    bool rolling = false;
    RunUntil([&] {
        const bool now = Box().GetTobbleBoxStatus() == eTobbleBoxStatus::Opening;
        // Counts entries into Opening, not frames spent there: `rolling` remembers the frame
        // before. The wait ends on the first frame of the second roll.
        rolls += now && !rolling;
        rolling = now;
        return rolls == 2;
    });
    RunSeconds(0.3f);
    // The roll has to be still under way here, since the test is about a door that opens while
    // places are being tried. The third door has not had its turn yet.
    EXPECT_EQ(Box().GetTobbleBoxStatus(), eTobbleBoxStatus::Opening);
    EXPECT_TRUE(Box().m_SlotList[1]->IsOpen());
    EXPECT_FALSE(Box().m_SlotList[2]->IsOpen());
}

TEST_F(BattleControlsTest, TheTestKeyIsForDevelopersOnly) {
    Start(eGameType::MainPVP);
    // The order matters: the pass without developer rights ends back at Idle, so the box can be
    // opened again, while the other one leaves its turn unfinished.
    for (const bool developer : {false, true}) {
        Session().LOCAL_SETTING->KESTRANE_MODE = developer ? "TURN_ON" : "OFF";
        Input::Inject::KeyDown(Key::M);
        Input::Inject::KeyUp(Key::M);
        // Both passes get the same draws, which leaves the setting as the difference under test.
        Random::Game().Script({0.9, 0, 0, 0.9, 0, 0, 0.9, 0, 0});
        OpenBox();
        Box().Close();
        RunSeconds(2);
        EXPECT_EQ(IsIdle(), !developer);
    }
}

TEST_F(BattleControlsTest, AnItemWithoutRoomIsLostAndOneInFlightCannotBeUsed) {
    using enum eTobbleItemType;
    Start(eGameType::Dungeon);
    const auto& slots = Box().m_ItemSlotList;
    // Fills the slots on either side, so that slot 1 is the only room for a new item.
    for (const int taken : {0, 2}) slots[taken]->SetItem(Shield, eTobbleCommandType::Item_Ally, true);
    // Three groups of draws that differ in the last one. (n + 0.5) / 2999 aims at the middle of
    // step n, here 0, 1 and 2, so that rounding cannot tip it into a neighbour.
    Random::Game().Script({0.99, 0, 0.5 / 2999, 0.99, 0, 1.5 / 2999, 0.99, 0, 2.5 / 2999});
    OpenBox();
    Box().Close();
    // The item is still on its way to the slot, so this call must have no effect.
    slots[1]->UseItem();
    RunUntil(IsIdle);
    // Finding Fury shows two things: the early call did not use it up, and no later item took its
    // place.
    EXPECT_EQ(slots[1]->ITEM_TYPE, Fury);

    slots[1]->UseItem();
    EXPECT_EQ(slots[1]->ITEM_TYPE, None);
}

TEST_F(BattleControlsTest, TheGaugeFiresOnlyWhenFullAndThenEmpties) {
    Start(eGameType::Dungeon);
    TobbleSkillButton& gauge = *Battle().m_TobbleSkillButton_Ally;
    // One point short of the 1000 that fill the gauge, so firing must be refused and the points
    // kept.
    gauge.AddPoint(999, false);
    gauge.OnFireSkill();
    EXPECT_FALSE(Battle().IsZooming());

    // Goes 499 past the full gauge. Firing leaves 0, so the surplus is not carried over to the
    // next skill.
    gauge.AddPoint(500, false);
    gauge.OnFireSkill();
    EXPECT_EQ(gauge.m_fSkillPoint, 0);
    // The dragon comes some frames after the skill is fired, hence the wait.
    RunUntil([] { return Battle().GetSummonDragonCount() == 1; });
}

TEST_F(BattleControlsTest, ToadflaxFillsTheGaugeAtTheStart) {
    EXPECT_EQ(GaugeWithToadflaxAt(10), 1000);
}

// From level 30 a deck of one is limited.
TEST_F(BattleControlsTest, ToadflaxFillsSevenTenthsOfTheGaugeOfALimitedDeck) {
    EXPECT_EQ(GaugeWithToadflaxAt(30), 700);
}

TEST_F(BattleControlsTest, ATopRarityKestrelStopsTheDragonWithRollsUpTo4500) {
    Start(eGameType::MainPVP, {{.code = 1001, .rarity = 6}, {.code = 2000}});
    const auto foes = Battle().m_Team_Enemy->GetCharacterListAll();
    // The sum over all foes, so that a hit on any one of them shows.
    const auto health = [&] {
        float sum = 0;
        for (const Unit& unit : foes) sum += unit->PLAYING_DATA.m_fHP;
        return sum;
    };
    TobbleSkillButton& gauge = *Battle().m_TobbleSkillButton_Ally;
    // The two rolls lie on either side of the limit: 4500 is the last that stops the dragon, 4501
    // the first that lets it through.
    for (const auto& [roll, blocked] : {std::pair{4500, true}, {4501, false}}) {
        SCOPED_TRACE(roll);
        const float before = health();
        const int dragons = Battle().GetSummonDragonCount();
        // Fills the gauge, without which OnFireSkill() would do nothing.
        gauge.MaxTest();
        gauge.OnFireSkill();
        EXPECT_EQ(gauge.m_fSkillPoint, 0);
        // Until the dragon comes, the first draws of every frame are this one.
        const double fraction = (roll + 0.5) / 10000;
        // The half added to the roll aims at the middle of its step, 0.45005 for 4500 and 0.45015
        // for 4501. The script is renewed before every frame, because other draws may have used it
        // up by the time the dragon's own is made.
        RunUntil([&] {
            Random::Game().Script({fraction, fraction, fraction, fraction});
            return Battle().GetSummonDragonCount() > dragons;
        });
        // Gives the dragon time to strike or to be stopped before the health is compared.
        RunSeconds(6);
        EXPECT_EQ(health() < before, !blocked);
    }
}

TEST_F(BattleControlsTest, AutoPlayCyclesThroughFullAutoAndEndsContinuePlay) {
    Session().PLAYER_INFO->pl_tobble_skin = "1";
    Session().PLAYER_SETTING_INFO = Read<CPlayerSetting>(R"({"ps_shop_package5_recv":"1"})");
    Session().m_ContinuePlayType = eContinuePlaySettingWindow::Loop;
    Start(eGameType::Dungeon);
    EXPECT_TRUE(Battle().m_bAuto && Session().m_bFullAuto);

    // The button goes from full auto to plain auto and then to off. Only the step to off drops the
    // choice for continue play.
    Battle().OnAuto();
    EXPECT_TRUE(Battle().m_bAuto && !Session().m_bFullAuto);
    Battle().OnAuto();
    EXPECT_FALSE(Battle().m_bAuto);
    EXPECT_EQ(Session().m_ContinuePlayType, eContinuePlaySettingWindow::None);

    // Switching continue play on brings auto play back with it, and the choice is Loop again
    // although it was None a moment ago.
    Battle().OnToggleContinuePlay();
    EXPECT_TRUE(Battle().m_bAuto);
    EXPECT_EQ(Session().m_ContinuePlayType, eContinuePlaySettingWindow::Loop);
}

TEST_F(BattleControlsTest, TheCountdownConfirmsItsChoiceAfterSixSeconds) {
    ContinuePlaySettingWindow& window = *Root().m_ContinuePlaySettingWindow;
    window.ShowContinuePlaySettingWindow(eContinuePlaySettingWindow::Loop);
    // The two looks, at 5.8 and 6.2 seconds, lie on either side of the six.
    RunSeconds(5.8f);
    EXPECT_TRUE(window.IsVisible());
    RunSeconds(0.4f);
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(window.m_Type, eContinuePlaySettingWindow::Loop);
}

TEST_F(BattleControlsTest, ACountdownOpensSettledAfterAChoiceMadeMidAnimation) {
    ContinuePlaySettingWindow& window = *Root().m_ContinuePlaySettingWindow;
    Node& body = *window.m_WindowBody;
    // Read before any animation has moved the body, so this is its place at rest.
    const Vec2 rest = body.Position();
    // Two moments within the opening animation, one almost at its start.
    for (const float cut : {0.01f, 0.1f}) {
        window.ShowContinuePlaySettingWindow(eContinuePlaySettingWindow::None);
        RunSeconds(cut);
        // Chooses while the window is still moving and opens it again at once. What is left of the
        // first animation must not fade or shift the second window, which has to be fully opaque
        // and in place two frames later.
        window.OnLoop();
        window.ShowContinuePlaySettingWindow(eContinuePlaySettingWindow::Loop);
        RunFrames(2);
        EXPECT_EQ(body.GetComponent<Panel>()->Alpha(), 1);
        EXPECT_EQ(body.Position(), rest);
        window.OnCancel();
    }
}

/// A step of the tutorial that points at a button of the box: its group, the button's number, which such step, and the
/// language, whose captions may be long.
struct TutorialArrowTest : BattleFlowTest, testing::WithParamInterface<std::tuple<int, int, int, LanguageType>> {};

TEST_P(TutorialArrowTest, TheArrowOnGoAndRespinLeavesTheNamesOnTheDoorsAndTheButtonInSight) {
    const auto [group, button, nth, language] = GetParam();
    // Language and string table are changed before the battle starts, so that its captions are
    // made from the new texts.
    Session().LOCAL_LANGUAGE->LANGUAGE = language;
    Session().LoadStringTable();
    Start(eGameType::Dungeon);
    OpenBox();
    std::vector<Shared<StoryCode>> steps;
    for (const auto& row : Session().m_hStoryCodeTable) {
        // Gathers the steps of the group that point at this button, in table order; `nth` then
        // picks one, as a group may have several.
        if (row->so_group == ToText(group) && row->so_act_type == "2" && row->so_act_value == ToText(button)) {
            steps.push_back(row);
        }
    }
    ASSERT_GT(steps.size(), static_cast<size_t>(nth));
    // With the chosen step alone in the table, CheckStory() has no other to show. The list above
    // keeps the row alive while the table is replaced.
    Session().m_hStoryCodeTable = {steps[nth]};
    Session().PLAYER_INFO->pl_story = ToText(group);
    Root().m_StoryController->CheckStory();
    RunSeconds(0.3f);

    // Number 8 is the go button; the other number in the cases below, 11, falls through to respin.
    const Node& target = button == 8 ? Box().m_GoBtn->GetNode() : Box().m_RespinBtn->GetNode();
    const std::optional<Rect> spot = target.GetComponentInChildren<TouchArea>()->ScreenBounds();
    const auto sprites = Root().m_StoryController->GetNode().GetComponentsInChildren<Sprite>();
    const Ref<Sprite> arrow = *std::ranges::find_if(
        sprites, [](const Ref<Sprite>& sprite) { return sprite->GetNode().Name() == "m_ArrowSprite"; });
    ASSERT_TRUE(spot && arrow->GetNode().IsActiveInScene());
    // Above the button, or on it where its caption leaves room.
    const float x = arrow->WorldBounds().Center().x;
    // Only the horizontal place is checked, since the arrow may stand above the button or on it.
    ASSERT_TRUE(x >= spot->min.x && x <= spot->max.x) << x << " is beside the button";
    // The captions that must stay readable: those of the button itself and, added below, those on
    // all the doors.
    std::vector<Ref<Label>> labels = target.GetComponentsInChildren<Label>();
    for (const auto& slot : Box().m_SlotList)
        std::ranges::copy(slot->GetNode().GetComponentsInChildren<Label>(), back_inserter(labels));
    // The arrow bobs up and down; a second sees it at both ends.
    for (int look = 0; look < 20; ++look) {
        // Taken anew at each look, because the arrow moves. Twenty looks 0.05 seconds apart make
        // up the second.
        const Rect place = arrow->WorldBounds();
        for (const Ref<Label>& label : labels) {
            if (!label->GetNode().IsActiveInScene() || label->PlainText().empty()) continue;
            for (const Label::Line& line : label->Lines()) {
                // Goes line by line and brings the letters from the label's own space to the
                // world, where the arrow is measured. The empty space beside a short line
                // therefore does not count as covered.
                const Rect text = label->GetNode().WorldTransform().Apply(line.letters);
                EXPECT_TRUE(text.Intersection(place).IsEmpty()) << "it covers " << label->PlainText();
            }
        }
        RunSeconds(0.05f);
    }
}

// The values are group, button, which step, and language. Group 1 points at button 8 twice, hence
// the step 1 in the second case. The last two cases repeat earlier ones in another language.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialArrowTest,
    testing::Values(std::tuple{1, 8, 0, LanguageType::English}, std::tuple{1, 8, 1, LanguageType::English},
                    std::tuple{4, 11, 0, LanguageType::English}, std::tuple{4, 8, 0, LanguageType::English},
                    std::tuple{1, 8, 0, LanguageType::ChineseSimplified}, std::tuple{4, 11, 0, LanguageType::Deutsch}));

}  // namespace
