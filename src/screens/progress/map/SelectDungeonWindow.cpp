/*
 * Shows the map and decides whether to go straight on to a stage. ShowSelectDungeonWindow picks
 * the stage from the requested view and the state of the automatic run in the session;
 * ShowDungeonDetail then checks it against the server's limit and the player's progress. The small
 * stage buttons go through the same check. When a stage passes, this window hides itself and the
 * detail window takes over.
 */
#include "screens/progress/map/SelectDungeonWindow.h"

#include "data/SessionData.h"
#include "data/rules/AreaRules.h"
#include "data/tables/rows/DungeonAreaCode.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/progress/map/DungeonAreaDetailView.h"
#include "screens/progress/map/StageList.h"
#include "screens/progress/stage/StageDetailWindow.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "startup/story/ScenarioWindow.h"

REGISTER_COMPONENT(SelectDungeonWindow);

using enum eContinuePlaySettingWindow;

void SelectDungeonWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_StageList, m_LastDungeonButton, m_LastDungeonLabel);
    BIND_ACTIONS(layout, OnLastDungeon, OnShowSceneario);
}

void SelectDungeonWindow::ShowSelectDungeonWindow(eContentsView contents) {
    ShowWindow();
    m_StageList->Init();

    SessionData& session = SessionData::Instance();
    // The order matters: a retry or a plain visit to the map is handled before the automatic run
    // is considered, while a request for the next stage gives way to a run in progress.
    if (contents == eContentsView::RetryDungeon) {
        // A retry ends the automatic run, except in the three-star loop, where repeating a stage
        // is part of the run.
        if (!session.m_bThreeStarCheck_Loop) session.m_ContinuePlayType = None;
        ShowDungeonDetail(session.m_nCurrentDungeonID);
    } else if (contents == eContentsView::SelectDungeon) {
        session.m_ContinuePlayType = None;
    } else if (session.m_ContinuePlayType != None) {
        ContinueAutomaticRun();
    } else if (contents == eContentsView::SelectDungeonAndNextDungeon) {
        ShowDungeonDetail(session.m_nCurrentDungeonID + 1);
    }
}

void SelectDungeonWindow::ContinueAutomaticRun() {
    SessionData& session = SessionData::Instance();
    if (session.m_bThreeStarCheck_Loop) {
        // In the three-star loop the last result picks the next step. After stage 14 with three
        // stars the run continues to 15; with two it plays 14 again.
        session.m_ContinuePlayType = session.m_nLastStarRate >= AreaRules::kMaxStageStars ? Continue : Loop;
    }
    ShowDungeonDetail(session.m_nCurrentDungeonID + (session.m_ContinuePlayType == Continue ? 1 : 0));
}

void SelectDungeonWindow::ShowDungeonDetail(int nDungeonID) {
    SessionData& session = SessionData::Instance();
    MainScene& scene = MainScene::Instance();
    // Tested before the player's progress, so that a stage beyond the limit gets its own message
    // and ends the automatic run. If the limit can't be read it counts as -1, which refuses any
    // stage number from 0 up.
    if (nDungeonID > Util::ToInt(session.CONFIG_DATA->MAX_DUNGEON, -1)) {
        scene.ShowMessageBox("#IDS_MAX_DUNGEON");
        session.m_ContinuePlayType = None;
    } else if (nDungeonID > session.PLAYER_INFO->DUNGEON()) {
        scene.ShowMessageBox("#IDS_CLOSED_DUNGEON");
    } else {
        HideWindow();
        scene.m_StageDetailWindow->ShowStageDetailWindow(nDungeonID);
    }
}

// An area without a row, such as the 0 that stands for no saved setting, hides the button just as
// `show` being false does. The area is remembered only when the button appears, so OnLastDungeon
// has a valid target.
void SelectDungeonWindow::ShowLastDungeonButton(bool show, int area) {
    const auto row = SessionData::Instance().GetDungeonAreaCode(area);
    m_LastDungeonButton->SetActive(show && row);
    if (!show || !row) return;
    m_LastDungeonLabel->SetText(row->dn_name());
    m_nLastDungeonArea = area;
}

void SelectDungeonWindow::OnLastDungeon() {
    m_StageList->SelectDungeonArea(m_nLastDungeonArea);
}

void SelectDungeonWindow::OnShowSceneario() {
    MainScene::Instance().m_ScenarioWindow->ShowScenarioWindow(m_StageList->m_StageRewardView->GetStageNumber(), {});
}

void SelectDungeonWindow::OnCloseWindow() {
    HideWindow();
    MainLobby::Return();
}
