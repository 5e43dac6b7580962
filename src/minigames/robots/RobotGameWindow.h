#pragma once

#include <string>
#include <vector>

#include "minigames/robots/RobotBoard.h"
#include "shell/window/CWindow.h"

class Label;
class RobotGameCell;
class RobotGameRewardBox;

/// The robot puzzle: its board, the move limit with its paid aids, and the day's prizes.
class RobotGameWindow : public CWindow {
public:
    using OnClose = std::function<void(RobotGameWindow&)>;

    void ShowRobotGameWindow(OnClose onClose);
    /// Asks first whether to go on, start again or leave.
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

    RobotBoard m_Board;

private:
    void Update() override;

    void InitData();
    void UpdateData();
    void NewGame();
    RobotGameCell& ViewAt(int x, int y) const { return *m_RobotList[y * RobotBoard::kSide + x]; }
    void ReArrangeRobots();

    void CheckSwipe();
    void Move(eRobotDir direction);
    void MoveCell(eRobotDir direction);
    Routine AnimationProcess();
    bool SlideViews();

    static int BestToday();
    static int GetMaxTurnCount();
    bool IsMaxTurn();
    void Add5Turn();
    void GameOver();
    void RemoveSmallBlock();
    /// Offers `aid` for a video if one is ready, else for moonstones.
    void OfferAid(const char* problemId, const char* forVideoId, const char* forMoonStonesId, Action aid);
    void RobotGameInfo(const std::string& mode, Action onPaid = {});
    Routine ShowCompleteView();

    /// Row by row.
    std::vector<Ref<RobotGameCell>> m_RobotList;
    std::vector<Ref<RobotGameRewardBox>> m_RewardBoxList;
    Ref<Label> m_MoveCntLabel;
    Ref<Label> m_RestCntLabel;
    Ref<Label> m_ResetTimeLabel;
    OnClose m_hDelegate;

    /// Less the moves that extensions have given.
    int m_nMoveCnt = 0;
    /// Extensions taken in this game.
    int m_nShowAdCnt = 0;
    /// A request is under way or the board is complete: swipes are ignored.
    bool bSendToServer = false;
    Vec2 m_hFirstPressPos;
    /// The present press has made its move.
    bool m_bSwipe = true;
    bool m_bMoving = false;
};
