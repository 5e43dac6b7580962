#include "startup/landing/MaintenanceWindow.h"

#include "data/SessionData.h"
#include "data/Settings.h"
#include "data/TimeManager.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"
#include "startup/landing/LandingWindow.h"

REGISTER_COMPONENT(MaintenanceWindow);

namespace {

constexpr float kRefreshSeconds = 300;
constexpr float kRestartSeconds = 3;

}  // namespace

void MaintenanceWindow::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_RestTime, m_Desc, m_MaintenanceArea, m_UpdateArea);
    BIND_ACTIONS(layout, OnCommunity, OnExit, OnUpdate, OnUpdateHelp);
}

void MaintenanceWindow::ShowMaintenance(bool bUpdateInfomation) {
    m_bUpdateInfomation = bUpdateInfomation;
    MainScene::Instance().SCENE_LANDING->HideWindow();
    TopMenu::Instance().Show(false);
    GetNode().BringToFront();
    SetActive(true);
    StopRoutine(&MaintenanceWindow::UpdateMaintenanceTimeProcess);

    const CConfigInfoResult_Data& config = *SessionData::Instance().CONFIG_DATA;
    const bool isUpdate = config.MAINTENANCE_MODE == "UPDATE";
    m_UpdateArea->SetActive(isUpdate);
    m_MaintenanceArea->SetActive(!isUpdate);
    if (!isUpdate) {
        m_nMaintenanceTime = Util::ToLong(config.MAINTENANCE_TIME, 0);
        m_Desc->SetText(config.MAINTENANCE_DESC);
        StartRoutine(&MaintenanceWindow::UpdateMaintenanceTimeProcess);
    }
    if (!bUpdateInfomation) RestartRoutine(&MaintenanceWindow::UpdateMaintenanceUpdate);
}

void MaintenanceWindow::OnApplicationPause(bool paused) {
    if (!paused && !m_bUpdateInfomation) GetConfigInfo();
}

void MaintenanceWindow::GetConfigInfo() {
    MainScene::Instance().RefreshConfigInfo();
}

Routine MaintenanceWindow::UpdateMaintenanceUpdate() {
    while (true) {
        co_await Seconds(kRefreshSeconds);
        GetConfigInfo();
    }
}

Routine MaintenanceWindow::UpdateMaintenanceTimeProcess() {
    while (true) {
        const int64_t rest = m_nMaintenanceTime - TimeManager::GetCurrentTimestamp();
        m_RestTime->SetText(Util::ToTimeFormat(std::max<int64_t>(rest, 0), "LABEL_TIME_FORMAT1"));
        if (rest < 0) break;
        co_await Seconds(0.3f);
    }
    co_await Seconds(kRestartSeconds);
    MainScene::LoadFirstScene();
}

void MaintenanceWindow::OnCommunity() {
    SessionData& session = SessionData::Instance();
    const std::string& notice = session.CONFIG_DATA->MAINTENANCE_URL;
    session.OpenUrlWithSession(notice.empty() ? Settings::Instance().WebPage("/gateway.dev?page=community") : notice);
}

void MaintenanceWindow::OnExit() {
    if (!m_bUpdateInfomation) return SessionData::QuitApplication();
    SetActive(false);
    MainScene::Instance().SCENE_LOBBY->ShowLobby();
}

void MaintenanceWindow::OnUpdate() {
    SessionData::Instance().GoUpdatePage();
}

void MaintenanceWindow::OnUpdateHelp() {
    SessionData::Instance().OpenUrlWithSession(Settings::Instance().WebPage("/gateway.dev?page=updatehelp"));
}
