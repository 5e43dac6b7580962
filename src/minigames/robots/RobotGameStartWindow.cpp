/*
 * Shows the popup's areas and buttons for the occasion and passes the player's choice to the
 * caller's callback.
 */
#include "minigames/robots/RobotGameStartWindow.h"

#include "engine/layout/Binder.h"

REGISTER_COMPONENT(RobotGameStartWindow);

void RobotGameStartWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_PlayArea, m_ReplayArea, m_ButtonSet1, m_ButtonSet2);
    BIND_ACTIONS(layout, OnStartGame, OnReStartGame, OnExitGame);
}

void RobotGameStartWindow::ShowRobotGameStartWindow(OnAnswer onAnswer, eRobotGameStartWindowType type) {
    m_PlayArea->SetActive(type != eRobotGameStartWindowType::Complete);
    m_ReplayArea->SetActive(type == eRobotGameStartWindowType::Complete);
    m_ButtonSet1->SetActive(type != eRobotGameStartWindowType::ReStart);
    m_ButtonSet2->SetActive(type == eRobotGameStartWindowType::ReStart);
    m_hDelegate = std::move(onAnswer);
    ShowWindow();
}

void RobotGameStartWindow::CloseAction(eRobotGameStartWindowType answer) {
    // The callback reads m_hResult, so it is set first.
    m_hResult = answer;
    Invoke(m_hDelegate, *this);
    // The base class is named because the override here answers Start and would come back to
    // CloseAction without end.
    CWindow::OnCloseWindow();
}
