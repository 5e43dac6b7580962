/*
 * Shows one stage with its rewards, lets the player pick a grade and starts the battle, by hand or
 * as part of an automatic run. m_nCurrentAreaLevel is the grade chosen and m_nDungeonAreaLevel the
 * highest that may be picked. ShowStageDetailWindow sets both, then resumes a run left in the
 * session's m_ContinuePlayType; when the settings window closes with a run type, OnPlayDungeon
 * follows. It checks the deck before StartDungeon sends the request, and this window hides once
 * the start has gone through.
 */
#include "screens/progress/stage/StageDetailWindow.h"

#include <fmt/format.h>

#include "battle/flow/pause/ContinuePlaySettingWindow.h"
#include "data/rules/AreaRules.h"
#include "data/rules/StageRules.h"
#include "data/tables/rows/DungeonAreaCode.h"
#include "data/tables/rows/DungeonCode.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/heroes/deck/HeroDeckControl.h"
#include "screens/progress/stage/StageLevelLabel.h"
#include "screens/progress/stage/StageLevelWindow.h"
#include "screens/progress/stage/StagePreview.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"

REGISTER_COMPONENT(StageDetailWindow);

using enum eContinuePlaySettingWindow;

namespace {

void StopAutomaticRun() {
    SessionData::Instance().m_ContinuePlayType = None;
}

bool IsLooping() {
    return SessionData::Instance().m_ContinuePlayType == Loop;
}

}  // namespace

void StageDetailWindow::Bind(Binder& layout) {
    BaseStartGameWindow::Bind(layout);
    BIND_FIELDS(layout, m_StageLevelBtn, m_StartBtn, m_Preview, m_CoinReward, m_ExpReward);
    BIND_ACTIONS(layout, OnSelectStageLevel, OnPlayDungeon, OnContinuePlaySetting);
}

// The highest grade open for this stage: the area's level, lowered to the grade passed on each
// recorded stage with a smaller code. With an area level of 3 and an earlier stage passed at 2 the
// result is 2; a passed grade of 0 still gives 1. Stages without a record do not lower it.
int StageDetailWindow::GetDungeonLevel(int nDungeonCode) {
    SessionData& session = SessionData::Instance();
    int limit = Util::ToInt(session.GetDungeonAreaData(StageRules::AreaOf(nDungeonCode))->dn_area_level, 1);
    for (const auto& [stage, record] : session.DUNGEON_INFO) {
        if (stage >= nDungeonCode) continue;
        const int grade = Util::ToInt(record->dn_level, 0);
        limit = std::min(limit, StageRules::DifficultyPassed(grade, Util::ToInt(record->dn_rate, 0)));
    }
    return std::max(limit, 1);
}

void StageDetailWindow::ShowStageDetailWindow(int nDungeonID) {
    m_nDungeonID = nDungeonID;
    SessionData::Instance().m_nLastDungeonID = nDungeonID;
    SetHeroDeckInfo(eGameType::Dungeon);

    // A loop keeps the grade that it started with.
    if (!IsLooping() || m_nCurrentAreaLevel == 0) m_nCurrentAreaLevel = GetDungeonLevel(nDungeonID);
    m_nDungeonAreaLevel = m_nCurrentAreaLevel;
    SetStageLevel(m_nCurrentAreaLevel);
    ShowWindow();
    m_Preview->ShowStage(nDungeonID);
    // Comes after ShowWindow, because OnContinuePlayClosed does nothing while this window is
    // hidden.
    ResumeAutomaticRun();
}

void StageDetailWindow::OnCloseWindow() {
    CheckSaveDeck();
    HideWindow();
    MainScene::Instance().SCENE_LOBBY->ShowSelectDungeonWindow(eContentsView::None);
    m_HeroDeckControl->RefreshData(true);
}

void StageDetailWindow::UpdateStageData() {
    const SessionData& session = SessionData::Instance();
    const auto stage = session.GetDungeonCode(m_nDungeonID);
    if (!stage) return;

    const auto reward = [&](const Text& base, const char* effect) {
        return Util::ToUnit(
            StageRules::Reward(Util::ToLong(base, 0), m_nCurrentAreaLevel, session.GetEventRatio(effect)));
    };
    m_CoinReward->SetText(reward(stage->dn_gold, "DCOIN"));
    m_ExpReward->SetText(reward(stage->dn_exp, "DEXP"));
    // An area dn_no of 3 and a stage dn_no of 5 make a title that begins with [3-5]; without an
    // area row the old title stays.
    if (const auto area = session.GetDungeonAreaCode(Util::ToInt(stage->dn_area, -1))) {
        m_DungeonTitle->SetText(fmt::format("[{}-{}] {}", area->dn_no, stage->dn_no, area->dn_name()));
    }
}

// ---- The grade

void StageDetailWindow::OnSelectStageLevel() {
    MainScene::Instance().m_StageLevelWindow->ShowStageLevelWindow(
        m_nDungeonAreaLevel, [this](StageLevelWindow& picker) { OnLevelPicked(picker.m_nLevel); });
}

void StageDetailWindow::OnLevelPicked(int grade) {
    // A grade of 0 or less changes nothing and shows no message.
    if (grade <= 0) return;
    if (grade <= m_nDungeonAreaLevel) return SetStageLevel(grade);
    const bool first = StageRules::PlaceInArea(m_nDungeonID) == 1;
    MainScene::Instance().ShowMessageBox(first ? "#LABEL_DUNGEON_GRADE_ERR1" : "#LABEL_DUNGEON_GRADE_ERR2");
}

void StageDetailWindow::SetStageLevel(int nLevel) {
    // Must come before the new grade is stored: in a loop the grade held until now becomes the
    // limit. A loop at grade 2 refuses 3, even if GetDungeonLevel would allow 4.
    if (IsLooping()) m_nDungeonAreaLevel = m_nCurrentAreaLevel;
    m_StageLevelBtn->SetLevel(nLevel, m_nDungeonAreaLevel);
    m_nCurrentAreaLevel = nLevel;
    UpdateStageData();
}

// ---- Automatic runs

void StageDetailWindow::OnContinuePlaySetting() {
    SessionData::Instance().m_bContinueLoopMode = false;
    ShowContinuePlay(None);
}

void StageDetailWindow::ResumeAutomaticRun() {
    SessionData& session = SessionData::Instance();
    if (session.m_ContinuePlayType == None) return;

    const bool threeStars = session.m_nLastStarRate >= AreaRules::kMaxStageStars;
    if (session.m_bThreeStarCheck && !threeStars) {
        StopAutomaticRun();
        MainScene::Instance().ShowMessageBox("#MSG_CONTINUE_PLAY_STOP");
        return;
    }
    // With this option a run short of full stars becomes a Loop, and a Loop that reaches them
    // turns into Continue. A run that has full stars and is not looping stays as it is.
    if (session.m_bThreeStarCheck_Loop && (!threeStars || IsLooping())) {
        session.m_ContinuePlayType = threeStars ? Continue : Loop;
        session.m_bContinueLoopMode = !threeStars;
    }
    ShowContinuePlay(session.m_ContinuePlayType);
}

void StageDetailWindow::ShowContinuePlay(eContinuePlaySettingWindow type) {
    ContinuePlaySettingWindow& settings = *MainScene::Instance().m_ContinuePlaySettingWindow;
    settings.ShowContinuePlaySettingWindow(type);
    settings.SetCloseEventHandler(WhileAlive([=, this] { OnContinuePlayClosed(type != None); }));
}

void StageDetailWindow::OnContinuePlayClosed(bool countedDown) {
    // The handler also runs when all windows are swept away together.
    if (!IsVisible()) return;
    const eContinuePlaySettingWindow type = MainScene::Instance().m_ContinuePlaySettingWindow->m_Type;
    SessionData::Instance().m_ContinuePlayType = type;
    if (type != None) return OnPlayDungeon();
    // A loop may have held the limit down to its own grade, so it is worked out anew when the run
    // is called off.
    if (countedDown) m_nDungeonAreaLevel = GetDungeonLevel(m_nDungeonID);
}

// ---- Starting

bool StageDetailWindow::IsEmptySlot() const {
    // Any hero count other than the deck limit counts as a gap, except during a tutorial step.
    return m_HeroDeckControl->GetHeroCount() != SessionData::Instance().GetDeckLimit() &&
           !MainScene::Instance().IsTutorialStep();
}

void StageDetailWindow::OnPlayDungeon() {
    m_HeroDeckControl->ClearDamageMeter();
    if (!m_HeroDeckControl->IsReady()) return StopAutomaticRun();

    const auto start = [this] { StartDungeon(m_StageLevelBtn->GetLevel(), m_HeroDeckControl->GetHeroSIDArray()); };
    if (!IsEmptySlot()) return start();
    // Stopped before the question, so the automatic run is over even if the player confirms.
    StopAutomaticRun();
    MainScene::Instance().Confirm("#MSG_EMPTY_HERO_DECK", start);
}

void StageDetailWindow::StartDungeon(int nLevel, const std::string& strHeroList) {
    const auto onStarted = WhileAlive([=, this](const auto&) {
        // The server has stored the deck with the start.
        m_strHeroList = strHeroList;
        m_HeroDeckControl->RefreshData(true);
        HideWindow();
    });
    // The level and heroes are those passed in at the press; the stage and CP are read when the
    // balance check lets the start through.
    const auto send = [=, this] {
        SessionData& session = SessionData::Instance();
        session.StartDungeon(m_nDungeonID, nLevel, eGameType::Dungeon, Util::ToInt(session.PLAYER_INFO->sv_sid, -1),
                             strHeroList, onStarted, m_HeroDeckControl->GetCurrentCP());
    };
    m_HeroDeckControl->CheckDeckBalance(IfOK(send), StopAutomaticRun);
}
