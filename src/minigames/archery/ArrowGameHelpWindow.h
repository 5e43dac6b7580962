#pragma once

#include <string>

#include "protocol/requests/MiniGameRequests.h"
#include "shell/window/CWindow.h"

class ArrowGameMain;
class Label;

/// `Send` is the end of a game, whose score is submitted.
enum class eArrowPopupMode { None, Help, Send, Pause };

/// The archery game's popup before, between and after games, and its one way to the server.
class ArrowGameHelpWindow : public CWindow {
public:
    /// Appears once the server has answered, whatever it says.
    void ShowArrowGameHelpWindow(eArrowPopupMode mode, Action onClose);

    void OnReset();
    void OnReceiveReward();
    void OnShowRank();
    void OnExit();
    /// Refused while last week's prize waits.
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    Exchange<CArrowGameInfoResultData> GetArrowGameInfo(const std::string& mode, int points = 0);
    void Apply(const CArrowGameInfoResultData& reply);
    void OfferOnlyReward();

    Ref<ArrowGameMain> m_Game;
    Ref<Node> m_RestartBtn;
    Ref<Node> m_StartBtn;
    Ref<Node> m_RewardBtn;
    Ref<Node> m_HelpLabel;
    Ref<Label> m_PointLabel;
    Ref<Label> m_RankLabel;
    Action m_hDelegate;
    /// Below 1 the contest is over, and its prize must be claimed first.
    int m_nOpenMode = 1;
};
