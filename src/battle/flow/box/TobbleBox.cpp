// The turn: opening the doors, playing what they hold, and the buttons that go with it.

#include "battle/flow/box/TobbleBox.h"

#include "battle/flow/Trace.h"
#include "battle/flow/box/TobbleBoxSlot.h"
#include "battle/flow/creature/TobbleAnimator.h"
#include "battle/flow/items/IngameItemSlot.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/window/PlayDungeon.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/damage/DamageProcessor.h"
#include "battle/units/record/CharacterData.h"
#include "data/SessionData.h"
#include "data/rules/BattleRules.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/DeveloperMode.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/widgets/UIButtonHelper.h"

REGISTER_COMPONENT(TobbleBox);

namespace {

constexpr float kRespinTime = 1;
constexpr float kUpgradeDelay = 0.3f;
constexpr float kItemTime = 0.5f;
constexpr float kStallTime = 8;
constexpr float kFasterSideBonus = 1.3f;
/// Go is pointed out to a player whose next stage is this one.
constexpr int kGuidedStage = 2;

}  // namespace

void TobbleBox::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_SlotList, m_ItemSlotList, m_ItemSlotList_Opponent, m_OpenBtn, m_GoBtn, m_GuideButton_Open,
                m_GuideButton_Go, m_Commander);
    BIND_FIELDS(layout, m_RespinBtn, m_RespinBtn_EnableArea, m_RespinBtn_DisableArea, m_RespinItem_Cash,
                m_RespinItem_Key, m_RespinCashLabel);
    BIND_ACTIONS(layout, Open, Close, OnRespin);
}

void TobbleBox::OnEnable() {
    m_Battle = GetNode().GetComponentInParents<PlayDungeon>();
    // Nothing of the last battle may answer during this one's splash.
    m_bInitComplete = false;
    m_TobbleBoxMode = eTobbleBoxMode::None;
    DisableButtons();
}

// Null outside a battle, so code that can run that early has to check.
Ref<CharacterTeamManager> TobbleBox::GetAllyTeam() const {
    return m_Battle ? m_Battle->m_Team_Ally : nullptr;
}

Ref<CharacterTeamManager> TobbleBox::GetEnemyTeam() const {
    return m_Battle ? m_Battle->m_Team_Enemy : nullptr;
}

// Needs an ally team; Open checks for one first.
bool TobbleBox::IsAllyMoving() const {
    return GetAllyTeam()->m_TeamStatus == eTeamStatus::Moving;
}

// Resets the box for a new battle. The doors stay locked until OnInitTeamEvent reports the ally
// team ready, and ClearWorkList leaves the status at Closing until InitEvents sets it to Idle.
void TobbleBox::Init() {
    m_bEnableGuideMode = false;
    m_bInitComplete = false;
    m_bSendResult = false;
    m_nRespinCnt = 0;
    m_nOpenCount = 0;
    ClearPreview();
    m_TobbleBoxMode = eTobbleBoxMode::Ingame;
    m_Battle->SetTurnCount(1);
    m_Commander->SetLibrary(TobbleAnimator::LibraryOf(eTeamDir::LEFT));

    EnableOpenButton(false);
    ClearWorkList(true);
    ShowGuideButton(false);
    InitItems();
    SetFirstAttackTeam();

    if (m_Battle->IsPVPMode()) RestartRoutine(&TobbleBox::UseItemAutoProcess_Enemy);
    if (m_Battle->IsForcedAuto() || TobbleAnimator::WearsFullAutoSkin())
        RestartRoutine(&TobbleBox::UseItemAutoProcess_Ally);
}

void TobbleBox::InitEvents(Action onOpened, Action onReady) {
    m_hOpendEvent = std::move(onOpened);
    m_hReadyEvent = std::move(onReady);
    for (const auto& team : {GetAllyTeam(), GetEnemyTeam()}) {
        // Both teams share one handler, which tells them apart by its argument.
        team->SetCompleteEvent([this](CharacterTeamManager& actors) { OnCompleteEvent(actors); });
    }
    GetAllyTeam()->SetInitTeamEvent([this](CharacterTeamManager&) { OnInitTeamEvent(); });
    GetAllyTeam()->SetAllClearEvent([this](CharacterTeamManager&) { OnAllClearAlly(); });
    GetEnemyTeam()->SetAllClearEvent([this](CharacterTeamManager& team) { OnAllClearEnemy(team); });

    m_TobbleBoxStatus = eTobbleBoxStatus::Idle;
    // Covers a call after the ally team has already reported ready; otherwise OnInitTeamEvent
    // unlocks the button.
    if (m_bInitComplete) EnableOpenButton(true);
}

// Draws who goes first, weighted by speed, with a bonus of 1.3 for the faster side. Speeds of 100
// and 80 become 130 and 80, so the ally starts in about 62% of battles. On a tie the enemy gets
// the bonus.
void TobbleBox::SetFirstAttackTeam() {
    float ally = GetAllyTeam()->GetSpeedSum();
    float enemy = GetEnemyTeam()->GetSpeedSum();
    (ally > enemy ? ally : enemy) *= kFasterSideBonus;
    const bool allyFirst = Random::Game().Range(0.0f, ally + enemy) < ally;

    m_hFirstTeam = allyFirst ? GetAllyTeam() : GetEnemyTeam();
    m_hSecondTeam = allyFirst ? GetEnemyTeam() : GetAllyTeam();
    m_hFirstTeam->m_bFirstAttackTeam = true;
    m_hSecondTeam->m_bFirstAttackTeam = false;
    m_nColosseumCommandIdx = 0;
    m_nColosseumTeamIdx = 0;
}

void TobbleBox::OnInitTeamEvent() {
    m_bInitComplete = true;
    EnableOpenButton(true);
    Invoke(m_hReadyEvent);
}

// Rolls the doors during a battle, and sends the result once the box has left the Ingame mode. It
// is ignored before the teams are ready, after the result is sent and while a defeat is being
// handled.
void TobbleBox::Open() {
    if (!m_bInitComplete || m_bSendResult || m_Battle->m_bFailDungeonIng) return;
    MainScene& scene = MainScene::Instance();
    if (!GetAllyTeam()) return scene.ShowSimpleMessage(GetString("MSG_UNABLE_TOBBLE_BOX") + " (ERR_TEAM)");
    if (IsAllyMoving()) {
        // Auto play gets no message, since no player pressed the button.
        if (!m_Battle->m_bAuto) scene.ShowSimpleMessage(GetString("MSG_UNABLE_TOBBLE_BOX"));
        return;
    }

    if (m_TobbleBoxMode != eTobbleBoxMode::Ingame) {
        SendResult();
    } else if (m_TobbleBoxStatus != eTobbleBoxStatus::Opening) {
        RestartRoutine(&TobbleBox::OpenProcess);
    }
    if (const auto& creature = GetAllyTeam()->m_TobbleAnimator) creature->Spin();
}

// Takes the box from Idle through Opening to Opened. Close then moves it to Process, and EndTurn
// brings it back to Idle for the next turn. From any other status than Idle, or Opened with a
// respin due, no new roll is made.
Routine TobbleBox::OpenProcess() {
    if (!GetEnemyTeam() || GetEnemyTeam()->IsClear()) co_return;
    // CheckRespin has just closed the old doors and set the status to Idle; the pause comes before
    // the new roll.
    if (CheckRespin()) co_await Seconds(kRespinTime);
    if (m_TobbleBoxStatus == eTobbleBoxStatus::Opened) {
        EnableOpenButton(false);
        EnableGoButton(true);
    }
    if (m_TobbleBoxStatus != eTobbleBoxStatus::Idle) co_return;

    EnableOpenButton(false);
    m_TobbleBoxStatus = eTobbleBoxStatus::Opening;
    co_await (m_Battle->IsForcedAuto() ? CalcSlotData_Colosseum() : CalcSlotData_Normal());

    using enum eTobbleCommandType;
    // A level below 2 leaves the doors as they are. The others are upgraded one kind after
    // another, each after its own short pause.
    for (const eTobbleCommandType attack : {Attack_Ally, Attack_Enemy, Taming}) {
        const int level = CheckSlotLevel(attack);
        if (level < 2) continue;
        co_await Seconds(kUpgradeDelay);
        UpgradeSlot(attack, level);
    }

    EnableGoButton(true);
    // The preview reads the command queue, so it has to wait until the upgrades are done.
    SimulationWorkQueue();
    EnableOpenButton(true);
    // Set before the event is raised, because Close accepts nothing but Opened and a listener may
    // want to call it at once.
    m_TobbleBoxStatus = eTobbleBoxStatus::Opened;
    Invoke(m_hOpendEvent);
}

// Returns true if the open doors were cleared for another roll. ClearWorkList sets Closing, so
// Idle has to be set after it, or OpenProcess would stop short.
bool TobbleBox::CheckRespin() {
    if (m_TobbleBoxStatus != eTobbleBoxStatus::Opened || m_OpenButtonType != eTobbleBoxButtonType::ReSpin) return false;
    ClearWorkList(false);
    HideTurnMarks();
    EnableOpenButton(false);
    m_TobbleBoxStatus = eTobbleBoxStatus::Idle;
    return true;
}

// Drops the commands not yet played and leaves the status at Closing; a caller that wants another
// turn must set Idle itself.
void TobbleBox::ClearWorkList(bool atOnce) {
    for (const auto& slot : m_SlotList) slot->Close(atOnce);
    m_CommandQueue.clear();
    m_TobbleBoxStatus = eTobbleBoxStatus::Closing;
    EnableGoButton(false);
}

// Plays what the doors hold. Leaving Opened at once makes a second press do nothing.
void TobbleBox::Close() {
    if (m_TobbleBoxStatus != eTobbleBoxStatus::Opened) return;
    DisableButtons();
    m_TobbleBoxStatus = eTobbleBoxStatus::Process;
    CheckItems();
    for (const auto& slot : m_SlotList) slot->Close(false);
    // Outside the Ingame mode the doors stand for a result, so no turn is counted and no command
    // is played.
    if (m_TobbleBoxMode != eTobbleBoxMode::Ingame) return CheckDungeonResult();

    ++m_nOpenCount;
    // The damage ratio depends on the turn's number, so it must be set before the first command
    // starts.
    DamageProcessor::DAMAGE_RATIO = BattleRules::DamageRatio(m_nOpenCount);
    m_Battle->SetTurnCount(m_nOpenCount);
    StartWorkQueue();
}

Shared<TobbleCommand> TobbleBox::GetCommand() {
    if (m_CommandQueue.empty()) return nullptr;
    // A copy of the pointer, not a reference, because pop_front destroys the queue's own.
    const Shared<TobbleCommand> command = m_CommandQueue.front();
    m_CommandQueue.pop_front();
    return command;
}

// Plays a single command and returns. The next call comes from DelayedWorkQueue after an item, or
// from OnCompleteEvent after an attack, until the queue is empty and EndTurn runs.
void TobbleBox::StartWorkQueue() {
    if (m_bTest) return m_CommandQueue.clear();
    // Each command gets the full stall time for itself.
    m_nIdleCnt = 0;
    const Shared<TobbleCommand> command = GetCommand();
    if (!command) return EndTurn();

    if (command->IsItem()) {
        StartRoutine(&TobbleBox::DelayedWorkQueue);
    } else if (command->COMMAND_TYPE == eTobbleCommandType::Attack_Ally && GetAllyTeam()) {
        GetAllyTeam()->Attack(command->LEVEL);
    } else if (command->COMMAND_TYPE == eTobbleCommandType::Attack_Enemy && GetEnemyTeam()) {
        GetEnemyTeam()->Attack(command->LEVEL);
    }
}

Routine TobbleBox::DelayedWorkQueue() {
    co_await Seconds(kItemTime);
    StartWorkQueue();
}

void TobbleBox::EndTurn() {
    // Idle is set before the ready event, so a listener may open the doors again straight away.
    m_TobbleBoxStatus = eTobbleBoxStatus::Idle;
    HideTurnMarks();
    EnableOpenButton(true);
    EnableGoButton(false);
    Invoke(m_hReadyEvent);
}

void TobbleBox::OnCompleteEvent(CharacterTeamManager& team) {
    if (team.IsClear()) return;
    // A unit may come home after its wave has fallen, when the turn is already over.
    if (m_TobbleBoxStatus == eTobbleBoxStatus::Process) {
        // The preview is redrawn from the commands that remain, before the next one is taken out.
        SimulationWorkQueue();
        StartWorkQueue();
    }
    if (const auto target = team.GetTargetTeam()) target->OnLateTurn();
}

void TobbleBox::HideTurnMarks() {
    for (const auto& team : {GetAllyTeam(), GetEnemyTeam()}) {
        if (team) team->ShowCurrentTurnEffect(false);
    }
}

void TobbleBox::ClearPreview() {
    m_nAllyAttackCount = m_nEnemyAttackCount = 0;
    m_bAllyFury = m_bEnemyFury = false;
}

// Puts both teams into simulation and returns a copy of the queue, so the preview takes nothing
// from the real one. EndSimulationMode must follow.
TobbleBox::CommandQueue TobbleBox::StartSimulationMode() {
    GetAllyTeam()->StartSimulationMode();
    GetEnemyTeam()->StartSimulationMode();
    return m_CommandQueue;
}

void TobbleBox::EndSimulationMode() {
    GetAllyTeam()->EndSimulationMode();
    GetEnemyTeam()->EndSimulationMode();
}

// Walks through the waiting attacks without playing them, to count them for each side and mark the
// units whose turns are coming. With an empty queue it returns early and leaves the old counts and
// marks alone.
void TobbleBox::SimulationWorkQueue() {
    Trace("S1");
    if (m_CommandQueue.empty() || !GetAllyTeam() || !GetEnemyTeam()) return;
    const CommandQueue commands = StartSimulationMode();
    Trace("S2");
    HideTurnMarks();
    ClearPreview();

    Trace("S3");
    // A full queue starts at number 1; once one command has been taken out, the marks start at 2.
    // Commands without a mark do not use up a number.
    int number = kSlotCount + 1 - Count(commands);
    for (const auto& command : commands) {
        const bool ally = command->IsAllyAttack();
        if (!ally && command->COMMAND_TYPE != eTobbleCommandType::Attack_Enemy) continue;
        Trace("S4");
        ++(ally ? m_nAllyAttackCount : m_nEnemyAttackCount);
        const auto unit = (ally ? GetAllyTeam() : GetEnemyTeam())->GetNextTurnCharacter(true);
        if (!unit) continue;
        if (!unit->PLAYING_DATA.IS_FURY()) (ally ? m_bAllyFury : m_bEnemyFury) = true;
        if (unit->ANIMATOR()) unit->ANIMATOR()->ShowCurrentTurnEffect(true, number++, command);
    }

    Trace("S5");
    EndSimulationMode();
    Trace("S6");
}

// Both routines are stopped first, or one could wake from its pause and go on with a turn that has
// been cleared.
void TobbleBox::StopTurn() {
    StopRoutine(&TobbleBox::OpenProcess);
    StopRoutine(&TobbleBox::DelayedWorkQueue);
    DisableButtons();
    ClearWorkList(false);
    HideTurnMarks();
}

void TobbleBox::OnAllClearAlly() {
    StopTurn();
    m_Battle->OnFailDungeon();
}

void TobbleBox::OnAllClearEnemy(CharacterTeamManager& team) {
    // Once the battle is being lost, a fallen enemy wave no longer leads to the next area.
    if (m_Battle->m_bFailDungeonIng) return;
    StopTurn();
    m_Battle->MoveingNextArea(team);
    if (!SessionData::IsBossDungeonType(m_Battle->GetGameType())) GetAllyTeam()->SetItem_Hilling(0);
    // Turns are counted for each wave, so the damage ratio of the next one starts again from turn
    // 1.
    m_nOpenCount = 0;
    m_Battle->SetTurnCount(0);
    // StopTurn leaves Closing behind, and only from Idle can the next wave's doors be rolled.
    m_TobbleBoxStatus = eTobbleBoxStatus::Idle;
}

void TobbleBox::DisableButtons() {
    EnableOpenButton(false);
    EnableGoButton(false);
}

void TobbleBox::EnableOpenButton(bool enable) {
    m_OpenBtn->SetEnable(enable);
    // Disabling always hides the guide; enabling shows it only in guide mode.
    if (!enable || m_bEnableGuideMode) m_GuideButton_Open->SetActive(enable);
}

// Also swaps the open button for the respin button. The button type set here is what CheckRespin
// looks at, so the two must change together.
void TobbleBox::EnableGoButton(bool enable) {
    m_OpenButtonType = enable ? eTobbleBoxButtonType::ReSpin : eTobbleBoxButtonType::Open;
    UpdateRespinBtn();
    m_RespinBtn->SetActive(enable);
    m_OpenBtn->SetActive(!enable);
    m_GoBtn->SetEnable(enable);
    m_GuideButton_Go->SetActive(enable &&
                                Util::ToInt(SessionData::Instance().PLAYER_INFO->pl_dungeon, 0) == kGuidedStage);
}

void TobbleBox::EnableGuideMode() {
    m_bEnableGuideMode = true;
    m_GuideButton_Open->SetActive(true);
}

void TobbleBox::ShowGuideButton(bool show) {
    m_GuideButton_Open->SetActive(show);
    m_GuideButton_Go->SetActive(show);
}

// The stall watch rests during tutorial steps and while there is no ally team.
void TobbleBox::Update() {
    if (Input::WasKeyReleased(Key::M) && IsDeveloperMode()) {
        m_bTest = !m_bTest;
    } else if (GetAllyTeam() && !MainScene::Instance().IsTutorialStep()) {
        WatchForStall();
    }
}

// Frees a turn that hangs: both buttons locked, the ally team standing idle and no unit in its
// turn for more than 8 seconds. Any frame that breaks one of these conditions starts the count
// again.
void TobbleBox::WatchForStall() {
    const bool locked = !m_OpenBtn->m_Button->IsEnabled() && !m_GoBtn->m_Button->IsEnabled();
    const bool standing = GetAllyTeam()->m_TeamStatus == eTeamStatus::Idle && !GetAllyTeam()->m_bWaitBasePosition;
    const bool playing = m_TobbleBoxMode == eTobbleBoxMode::Ingame && m_bInitComplete && !m_Battle->m_bFailDungeonIng;
    // A unit watches over its own turn, which chained rains of arrows can make very long.
    const bool acting = GetAllyTeam()->IsAnyUnitInTurn();
    m_nIdleCnt = locked && standing && playing && !acting ? m_nIdleCnt + Time::Delta() : 0;
    if (m_nIdleCnt <= kStallTime) return;

    m_nIdleCnt = 0;
    Log::Warning("delay check!");
    // A roll that can never finish is given up too.
    if (m_TobbleBoxStatus != eTobbleBoxStatus::Process) StopTurn();
    // In Process this goes on with the next command. After StopTurn the queue is empty, so it
    // leads to EndTurn, which unlocks the doors.
    StartWorkQueue();
}
