/*
 * Runs the archery game's popup and its requests to the server. `ShowArrowGameHelpWindow` sets the
 * buttons for the mode and sends a request; the reply may then replace them with the reward
 * button. Closing and leaving both invoke the stored delegate, through which the game lifts its
 * pause.
 */
#include "minigames/archery/ArrowGameHelpWindow.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "minigames/archery/ArrowGameMain.h"
#include "screens/social/ranking/RankingWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(ArrowGameHelpWindow);

void ArrowGameHelpWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_Game, m_RestartBtn, m_StartBtn, m_RewardBtn, m_HelpLabel, m_PointLabel, m_RankLabel);
    BIND_ACTIONS(layout, OnReset, OnReceiveReward, OnShowRank, OnExit);
}

void ArrowGameHelpWindow::ShowArrowGameHelpWindow(eArrowPopupMode mode, Action onClose) {
    m_hDelegate = std::move(onClose);
    const bool isHelp = mode == eArrowPopupMode::Help;
    m_RewardBtn->SetActive(false);
    m_StartBtn->SetActive(isHelp);
    m_HelpLabel->SetActive(isHelp);
    m_RestartBtn->SetActive(!isHelp);
    m_PointLabel->SetActive(!isHelp);
    m_PointLabel->SetText(ToText(m_Game->GetPoint()));

    // Pausing shows the current points but submits none.
    const int score = mode == eArrowPopupMode::Send ? m_Game->GetPoint() : 0;
    GetArrowGameInfo("GET", score).Finally([this](const auto&) { ShowWindow(); });
}

void ArrowGameHelpWindow::OnReset() {
    // After a pause the delegate merely resumes play, so this call is what starts the game over.
    m_Game->Init();
    OnCloseWindow();
}

void ArrowGameHelpWindow::OnReceiveReward() {
    GetArrowGameInfo("REWARD");
}

void ArrowGameHelpWindow::OnShowRank() {
    GetArrowGameInfo("RANK").Finally([this](const Shared<CArrowGameInfoResult>& reply) {
        if (!reply || !reply->IsSuccess() || !reply->DATA->RESULT_DATA) return;
        HideWindow();
        // This popup hides while the ranking is up and returns when that closes, provided it still
        // exists.
        MainScene::Instance().m_RankingWindow->ShowRankingWindow(
            reply->DATA->RESULT_DATA->ARROW_RANK_LIST, WhileAlive([this](RankingWindow&) { ShowWindow(); }),
            "LABEL_COUNT_POINTS", "LABEL_RANKING", "LABEL_DUNGEON_REWARD", "LABEL_ARROW_GAME_POINT");
    });
}

void ArrowGameHelpWindow::OnExit() {
    // The delegate works on the game, so it has to run before `ExitGame` destroys it.
    Invoke(m_hDelegate);
    m_Game->ExitGame();
}

void ArrowGameHelpWindow::OnCloseWindow() {
    if (m_nOpenMode < 1) {
        MainScene::Instance().ShowMessageBox("#MSG_RECV_FIRST");
        return;
    }
    Invoke(m_hDelegate);
    CWindow::OnCloseWindow();
}

Exchange<CArrowGameInfoResultData> ArrowGameHelpWindow::GetArrowGameInfo(const std::string& mode, int points) {
    CArrowGameInfo request;
    // A positive score sends the record of draw times in place of the mode. With 37 points and
    // draws of "8,12," the mode is "8,12,"; with 0 points it stays "GET".
    request.m_strMode = points > 0 ? m_Game->GetDebugValue() : mode;
    request.m_nPoint = ToText(points);
    request.m_nRank = "0";
    return Send(&Server::ArrowGame, request, [this](const CArrowGameInfoResultData& reply) { Apply(reply); })
        .While(*this)
        .OnFailure([this](const CArrowGameInfoData& failure) {
            ShowServerError(failure);
            if (failure.ERROR_CODE == "IDS_ERROR_MINIGAME_CLOSED") OfferOnlyReward();
        });
}

void ArrowGameHelpWindow::Apply(const CArrowGameInfoResultData& reply) {
    if (reply.ARROW_GAME_DATA) {
        m_nOpenMode = Util::ToInt(reply.ARROW_GAME_DATA->ag_open, -1);
        // Sets the best score, not the current one. `UpdatePoint` then raises it if the running
        // game is ahead: 50 from the server and 70 in play show 70.
        m_Game->SetPoint(Util::ToInt(reply.ARROW_GAME_DATA->ag_point, -1));
        m_Game->UpdatePoint();
    }
    // Outside the branch above, because a reply without game data keeps the earlier `m_nOpenMode`.
    if (m_nOpenMode < 1) OfferOnlyReward();
    m_RankLabel->SetText(GetString("LABEL_RANK_SUFFIX", reply.ARROW_MY_RANK));

    if (!reply.ITEM_RESULT) return;
    SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
    // Confirming goes through `OnCloseWindow`, which still refuses if this reply left
    // `m_nOpenMode` below 1.
    MainScene::Instance().ShowMessageBox(GetString("MSG_RECV_MOONSTONE", reply.ITEM_RESULT->CashAdd),
                                         eMessageBoxType::OK, "", WhileAlive([this](auto) { OnCloseWindow(); }));
}

void ArrowGameHelpWindow::OfferOnlyReward() {
    m_StartBtn->SetActive(false);
    m_RestartBtn->SetActive(false);
    m_RewardBtn->SetActive(true);
}
