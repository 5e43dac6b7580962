/*
 * Settles stage runs through the server and types their rewards into the window block by block.
 * The clear buttons lead to StartSpeedClear, which sends the mode and both toggles for the stage
 * and grade chosen in m_StageDetailWindow; the reply runs ShowSpeedClear, a refusal runs
 * OnRefused. m_bSpeedClearIng holds off closing and new starts while the text is typed, and
 * UpdateView redraws prices, buttons and counter from the session.
 */
#include "screens/progress/stage/SpeedClearWindow.h"

#include <fmt/format.h>

#include "data/TimeManager.h"
#include "data/rules/StageRules.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Label.h"
#include "screens/progress/stage/SpeedClearReport.h"
#include "screens/progress/stage/StageDetailWindow.h"
#include "screens/progress/stage/StageLevelLabel.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/widgets/TextScroller.h"

REGISTER_COMPONENT(SpeedClearWindow);

namespace {

constexpr float kSecondsPerRun = 0.3f;

}  // namespace

void SpeedClearWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_ExpCheck, m_ItemCheck, m_Price_X1, m_Price_X10, m_Price_X10_Free, m_ResultLabel, m_Scroller);
    BIND_FIELDS(layout, m_Hint, m_CounterLabel, m_FreeArea, m_NormalArea, m_X1Button, m_ItemButton);
    BIND_ACTIONS(layout, OnClearX1, OnClearX10, OnClearFree, OnClearItem, OnCheck);
}

void SpeedClearWindow::ShowSpeedClearWindow() {
    m_strResult.clear();
    // Lifts the lock, in case an earlier listing was cut short before it could do so.
    SetShowing(false);
    UpdateView();
    ShowWindow();
    MainScene::Instance().m_StageDetailWindow->CheckSaveDeck();
}

void SpeedClearWindow::OnCloseWindow() {
    if (!m_bSpeedClearIng) CWindow::OnCloseWindow();
}

void SpeedClearWindow::UpdateView() {
    const SessionData& session = SessionData::Instance();
    const int options = m_ExpCheck->IsOn() + m_ItemCheck->IsOn();
    const auto prices = StageRules::SpeedClearPrice(options, session.GetEventRatio("SPEED_PRICE"));
    m_Price_X1->SetText(ToText(prices.one));
    m_Price_X10->SetText(ToText(prices.ten));
    m_Price_X10_Free->SetText(ToText(prices.freeTen));
    SetResultText(m_strResult);
    const bool costsNothing = prices.ten < 1;
    if (costsNothing) CheckBothOptions();

    CPlayerSetting& setting = *session.PLAYER_SETTING_INFO;
    const bool freeTen = Util::ToLong(setting.ps_sclear_free, 0) < TimeManager::GetMidnightTimestamp();
    // The last free clear lies before the midnight stamp, so the counter starts from 0 again; this
    // must come before the label below reads it.
    if (freeTen) setting.ps_sclear_cnt = "0";
    m_FreeArea->SetActive(freeTen);
    m_NormalArea->SetActive(!freeTen);

    // A ticket is offered only while ten runs cost something; its button then takes the place of
    // m_X1Button.
    const bool ticket = !costsNothing && session.GetConsumableItemCount(StageRules::kSpeedClearTicket) > 0;
    m_X1Button->SetActive(!ticket);
    m_ItemButton->SetActive(ticket);
    m_CounterLabel->SetText(fmt::format("{}/{}", setting.ps_sclear_cnt, StageRules::kSpeedClearsPerDay));
}

void SpeedClearWindow::CheckBothOptions() {
    // UpdateView calls this, so the toggles change without a notification that could lead back
    // into it through OnCheck.
    m_ExpCheck->SetOn(true, Toggle::Notify::No);
    m_ItemCheck->SetOn(true, Toggle::Notify::No);
}

void SpeedClearWindow::SetResultText(const std::string& text) {
    m_ResultLabel->SetText(text);
    m_Hint->SetActive(text.empty());
}

void SpeedClearWindow::OnClearItem() {
    if (m_bSpeedClearIng) return;
    // A ticket run has both options on; UpdateView then shows the prices for two options, and the
    // request carries ITEM|1|1.
    CheckBothOptions();
    UpdateView();
    StartSpeedClear("ITEM");
}

void SpeedClearWindow::StartSpeedClear(const std::string& strMode) {
    if (m_bSpeedClearIng) return;
    m_Scroller->ResetScroll();
    m_ResultLabel->SetText("");

    constexpr int kStars = 3;
    constexpr int kBonusRate = 1;
    const StageDetailWindow& stage = *MainScene::Instance().m_StageDetailWindow;
    const auto onSettled = [this](const Shared<CGameResultInfoResult>& reply) {
        StartRoutine(&SpeedClearWindow::ShowSpeedClear, reply->DATA->RESULT_DATA);
    };
    // The mode and options travel as one text: ten runs with only m_ExpCheck on give 10|1|0.
    SessionData::Instance().GameResult(stage.m_nDungeonID, kStars, stage.m_StageLevelBtn->GetLevel(), kBonusRate, 0,
                                       WhileAlive(onSettled),
                                       fmt::format("{}|{:d}|{:d}", strMode, m_ExpCheck->IsOn(), m_ItemCheck->IsOn()),
                                       WhileAlive([this](const Text& error) { OnRefused(error); }));
}

void SpeedClearWindow::OnRefused(const Text& error) {
    Text& lastFree = SessionData::Instance().PLAYER_SETTING_INFO->ps_sclear_free;
    // Two errors replace the local stamp of the last free clear: this one sets it to now, the
    // other to 0, which lies before the midnight stamp, so UpdateView brings the free area back.
    if (error == "IDS_SPEED_CLEAR_FREE_INV") lastFree = ToText(TimeManager::GetCurrentTimestamp());
    if (error == "IDS_SPEED_CLEAR_FREE_RES") lastFree = "0";
    UpdateView();
}

// While the runs are typed no button can act, the close button included, so each of them shows as greyed.
void SpeedClearWindow::SetShowing(bool showing) {
    m_bSpeedClearIng = showing;
    m_ExpCheck->SetEnabled(!showing);
    m_ItemCheck->SetEnabled(!showing);
    for (const Ref<Button>& button : GetNode().GetComponentsInChildren<Button>()) button->SetEnabled(!showing);
}

Routine SpeedClearWindow::ShowSpeedClear(Shared<CGameResultInfoResultData> result) {
    SetShowing(true);
    CPlayerSetting& setting = *SessionData::Instance().PLAYER_SETTING_INFO;
    // Taken over before the typing starts, so that UpdateView at the end works from the server's
    // values.
    setting.ps_sclear_cnt = result->ps_sclear_cnt;
    setting.ps_sclear_free = result->ps_sclear_date;

    m_strResult.clear();
    for (const std::string& run : SpeedClearReport(*result)) {
        // Grows by one block at a time. UpdateView writes the whole text once more at the end, so
        // it has to stay in m_strResult.
        m_strResult += run;
        SetResultText(m_strResult);
        co_await Seconds(kSecondsPerRun);
    }
    UpdateView();
    SetShowing(false);
}
