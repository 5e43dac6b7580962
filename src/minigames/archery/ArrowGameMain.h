#pragma once

#include <string>

#include "data/services/MiniGameServices.h"
#include "shell/window/CWindow.h"

class ArrowGameHelpWindow;
class ArrowObject;
class Label;
class SpriteAnimator;

/// The archery game: hold to draw while the target rides by, slide to aim, and let go to shoot.
class ArrowGameMain : public CWindow, public MiniGameServices {
public:
    void ShowArrowGameMain();
    /// A new game; the best score stays.
    void Init();
    void OnPause();
    /// Asks first whether to leave.
    void OnCloseWindow() override;
    /// Back to the lobby; the game destroys itself.
    void ExitGame();

    /// Scores the shot that has just ended.
    void AddPoint(int points);
    int GetPoint() const { return m_nCurPoint; }
    /// Sets the best score.
    void SetPoint(int points) { m_nMaxPoint = points; }
    void UpdatePoint();
    /// How long each shot was held, in tenths of a second, each followed by a comma.
    const std::string& GetDebugValue() const { return DEBUG_VALUE; }

    bool IsArrowGameVisible() override { return IsVisible(); }
    void Bind(Binder& layout) override;

    Ref<SpriteAnimator> m_Character;
    Ref<Node> m_StartLine;
    Ref<Node> m_TargetLine;
    Ref<Node> m_DeadLine;
    /// The target board.
    Ref<Node> m_DartLine;

private:
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void GamePause(bool first);
    void OnGameOver();
    Routine ShowPuaseProcess();

    void FollowTouch();
    void FinishShot();
    bool ScrollStage(float speed);
    void Pull();
    void MoveCharacter();
    void OnMouseUpEvent();

    static void PlayHitSound(int points);
    void ShowDamageLabel(int points);
    void BunnyRun(int points);

    Ref<ArrowObject> m_ArrowObject;
    Ref<Node> m_StageBack;
    Ref<Node> m_hPushEffectObject;
    Ref<Label> m_MaxPoint;
    Ref<Label> m_CurPoint;
    Ref<Label> m_ArrowCnt;
    Ref<Label> m_RoundLabel;
    Ref<ArrowGameHelpWindow> m_hArrowGameHelpWindow;

    int m_nArrowCnt = 0;
    int m_nCurPoint = 0;
    int m_nMaxPoint = 0;
    int m_nRound = 0;
    bool m_bMouseDown = false;
    bool m_bGamePause = false;
    /// The bow is drawn and the stage is scrolling.
    bool m_bPull = false;
    float m_fSpeed = 0;
    /// When the bow was drawn.
    double fClickTime = 0;
    std::string DEBUG_VALUE;
};
