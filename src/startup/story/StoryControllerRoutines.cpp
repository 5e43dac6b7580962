// The routines, each of which watches a screen until it is where the script needs it.

#include <map>

#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/creature/TobbleAnimator.h"
#include "battle/flow/creature/TobbleSkillButton.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/window/EndPoint.h"
#include "battle/flow/window/PlayDungeon.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainContentsList.h"
#include "shell/lobby/MainLobby.h"
#include "shell/widgets/UIButtonHelper.h"
#include "startup/story/StoryController.h"

namespace {

// Seconds between two looks at a screen
constexpr float kOften = 0.04f;
constexpr float kSometimes = 0.1f;
constexpr float kSeldom = 0.2f;

constexpr int kLongestRevealSeconds = 10;
constexpr int kDragonWave = 2;
// Cards of the lobby's content list
constexpr int kStoryEntry = 0;
constexpr int kBossEntry = 3;
constexpr int kSpecialEntry = 4;
constexpr float kBeforeFirstEntry = -50;

PlayDungeon& Battle() {
    return PlayDungeon::Instance();
}

bool IsInBattle() {
    return MainScene::Instance().SCENE_PLAYDUNGEON.IsVisible();
}

bool IsCreatureIdle() {
    const auto team = Battle().m_Team_Ally;
    return team && team->m_TobbleAnimator && team->m_TobbleAnimator->m_Status == eCharacterStatus::Idle;
}

bool CanOpen() {
    return Battle().m_TobbleBox->m_OpenBtn->m_Button->IsEnabled();
}

bool IsTurnReady() {
    return IsCreatureIdle() && CanOpen();
}

bool IsChestOpened() {
    return Battle().m_TobbleBox->HasSentResult();
}

bool IsAtChest() {
    const Ref<EndPoint> chest = Battle().GetEndPoint();
    return IsTurnReady() && !IsChestOpened() && chest && chest->IsActiveSelf();
}

bool IsAtOrPastChest() {
    return IsAtChest() || IsChestOpened();
}

bool IsAtDragonWave() {
    return Battle().m_nDungeonProgress >= kDragonWave;
}

bool IsTeamIdle() {
    return IsCreatureIdle() && Battle().m_Team_Ally->m_TeamStatus == eTeamStatus::Idle;
}

void StopAutoPlay() {
    if (IsInBattle()) Battle().StopAuto(false);
}

}  // namespace

void StoryController::StartTutorialRoutine(int number) {
    using Self = StoryController;
    static const std::map<int, Routine (Self::*)()> routines = {
        {1, &Self::Routine_1},    {2, &Self::Routine_2},   {3, &Self::Routine_3},   {4, &Self::Routine_4},
        {5, &Self::Routine_5},    {6, &Self::Routine_6},   {7, &Self::Routine_7},   {8, &Self::Routine_8},
        {9, &Self::Routine_9},    {10, &Self::Routine_10}, {11, &Self::Routine_11}, {12, &Self::Routine_12},
        {481, &Self::Routine_481}};
    const auto found = routines.find(number);
    if (found == routines.end()) {
        Log::Error("The tutorial has no routine {}", number);
        return GoOn();
    }
    ShowMessageLine(false);
    StartRoutine(found->second);
}

void StoryController::FinishRoutine(const std::string& note) {
    if (!note.empty()) Log::Info("{}", note);
    ShowMessageLine(true);
    GoOn();
}

// A battle that was refused, or is over, would never get there; the script then runs on to the lobby.
Routine StoryController::WaitInBattle(float interval, bool (*isReached)()) {
    while (IsInBattle() && !isReached()) co_await Seconds(interval);
}

Routine StoryController::GlideToContent(int entry, float shift, float interval) {
    co_await Seconds(0.2f);
    const Ref<MainContentsList> list = MainScene::Instance().SCENE_LOBBY->m_ContentsList;
    if (!HasIndex(list->m_ContentsList, entry) || !list->IsActiveInScene()) co_return;
    const float first = list->m_ContentsList.front()->Position().x;
    list->EnsureItem(list->m_ContentsList[entry]->Position().x - first + shift);
    while (list->IsAccelation()) co_await Seconds(interval);
}

// A summoned hero is being revealed.
Routine StoryController::Routine_1() {
    co_await Seconds(1);
    for (int waited = 0; waited < kLongestRevealSeconds && MainScene::Instance().m_BlockerWindow.IsVisible();
         ++waited) {
        co_await Seconds(1);
    }
    Log::Info("routine1 complete!");
    co_await Seconds(0.1f);
    GoOn();
    ShowMessageLine(true);
}

// The battle is opening.
Routine StoryController::Routine_2() {
    StopAutoPlay();
    co_await WaitInBattle(kOften, IsTurnReady);
    Log::Info("routine2 complete!");
    co_await Seconds(0.1f);
    FinishRoutine();
}

// The doors are opening, or their commands are being played.
Routine StoryController::Routine_3() {
    co_await Seconds(kOften);
    co_await WaitInBattle(kOften, CanOpen);
    FinishRoutine("routine3 complete!");
}

// The player fights on to the chest.
Routine StoryController::Routine_4() {
    co_await Seconds(0.5f + kOften);
    co_await WaitInBattle(kOften, IsAtOrPastChest);
    StopAutoPlay();
    // A player who opened the chest unasked would be shown Open after its rewards had put the respin button there,
    // with Go, the only way on, shut out.
    if (IsInBattle() && IsChestOpened()) SkipSpotlight();
    FinishRoutine("routine4 complete!");
}

// The player fights on to the second wave, where the dragon is ready.
Routine StoryController::Routine_5() {
    MainScene::Instance().ShowSimpleMessage(GetString("MSG_TUTORIAL_PLAY"));
    if (IsInBattle()) Battle().m_TobbleBox->EnableGuideMode();
    co_await Seconds(0.5f + kSeldom);
    co_await WaitInBattle(kSeldom, IsAtDragonWave);
    co_await Seconds(1 + kOften);
    co_await WaitInBattle(kOften, IsCreatureIdle);
    co_await Seconds(kOften);
    if (IsInBattle()) Battle().m_TobbleSkillButton_Ally->MaxTest();
    FinishRoutine("Routine5 Exit!");
}

Routine StoryController::Routine_481() {
    co_await GlideToContent(kBossEntry, 0, kSometimes);
    FinishRoutine("Routine_481 Exit!");
}

Routine StoryController::Routine_6() {
    co_await GlideToContent(kSpecialEntry, 0, kSometimes);
    FinishRoutine("Routine6 Exit!");
}

Routine StoryController::Routine_7() {
    co_await GlideToContent(kStoryEntry, kBeforeFirstEntry, kSeldom);
    FinishRoutine("Routine7 Exit!");
}

// The battle is closing.
Routine StoryController::Routine_8() {
    co_await Seconds(0.2f);
    // Looked at every frame, or a quick player leaves the result window before the next row can point at its button.
    while (IsInBattle()) co_await NextFrame();
    FinishRoutine("Routine8 Exit!");
}

// The player is looking at a new hero.
Routine StoryController::Routine_9() {
    co_await Seconds(0.2f);
    while (MainScene::Instance().m_HeroInfoPopup.IsVisible()) co_await Seconds(kSometimes);
    FinishRoutine("Routine9 Exit!");
}

// A note on the quest cube.
Routine StoryController::Routine_10() {
    co_await Seconds(0.2f);
    MainScene::Instance().ShowMessageBox(
        "#MSG_TUTORIAL_CUBE_ALERT", eMessageBoxType::OK, "",
        WhileAlive([this](eMessageBoxResultType) { FinishRoutine("Routine10 Exit!"); }));
}

// The card that explains the doors.
Routine StoryController::Routine_11() {
    CWindow& card = *MainScene::Instance().m_Tutorial_IngameInfoWindow;
    card.ShowWindow();
    card.SetEnableTutorialBack();
    card.SetCloseEventHandler(WhileAlive([this] { FinishRoutine(); }));
    co_await Seconds(0.02f);
}

// The team is coming to rest.
Routine StoryController::Routine_12() {
    co_await Seconds(0.5f);
    co_await WaitInBattle(kOften, IsTeamIdle);
    GoOn();
}
