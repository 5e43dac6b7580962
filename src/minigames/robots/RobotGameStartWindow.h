#pragma once

#include "shell/window/CWindow.h"

/// Why the popup is shown, and also its answer: go on, start again, or (`Complete`) leave.
enum class eRobotGameStartWindowType { Start, ReStart, Complete };

/// The robot puzzle's popup before a game, on leaving one and after a completed board.
class RobotGameStartWindow : public CWindow {
public:
    using OnAnswer = std::function<void(RobotGameStartWindow&)>;

    void ShowRobotGameStartWindow(OnAnswer onAnswer, eRobotGameStartWindowType type);

    void OnStartGame() { CloseAction(eRobotGameStartWindowType::Start); }
    void OnReStartGame() { CloseAction(eRobotGameStartWindowType::ReStart); }
    void OnExitGame() { CloseAction(eRobotGameStartWindowType::Complete); }
    void OnCloseWindow() override { OnStartGame(); }

    void Bind(Binder& layout) override;

    eRobotGameStartWindowType m_hResult = eRobotGameStartWindowType::Complete;

private:
    void CloseAction(eRobotGameStartWindowType answer);

    Ref<Node> m_PlayArea;
    Ref<Node> m_ReplayArea;
    Ref<Node> m_ButtonSet1;
    Ref<Node> m_ButtonSet2;
    OnAnswer m_hDelegate;
};
