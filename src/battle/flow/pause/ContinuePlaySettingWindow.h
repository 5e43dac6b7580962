#pragma once

#include "data/enums/eContinuePlaySettingWindow.h"
#include "engine/core/Color.h"
#include "shell/window/CWindow.h"

class Button;
class Label;
class Sprite;
class Toggle;
class Tween;

/// The choice between repeating a stage and going on to the next, and the countdown before each further battle.
class ContinuePlaySettingWindow : public CWindow {
public:
    static constexpr Color kChosenColor = Color::FromRgb(0x8CF050);

    /// `None` asks for the choice; the others count down to it.
    void ShowContinuePlaySettingWindow(eContinuePlaySettingWindow type);

    void OnLoop();
    void OnLoopDirect();
    void OnContinue();
    void OnCancel() { OnCloseWindow(); }
    void OnSpeed();
    void OnThreeStarStopCheck();
    void OnThreeStarLoopCheck();
    void OnCheckLoopButtonState();
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

    /// The answer, for the opener's close handler.
    eContinuePlaySettingWindow m_Type = eContinuePlaySettingWindow::None;

private:
    void ShowChoice();
    void CloseWith(eContinuePlaySettingWindow type);
    Routine ContinueWaitProcess();

    Ref<Sprite> m_LoopIcon;
    Ref<Tween> m_LoopIconRotation;
    Ref<Label> m_LoopLabel;
    Ref<Sprite> m_ContinueIcon;
    Ref<Sprite> m_ContinueIcon2;
    Ref<Tween> m_ContinueIconPosition;
    Ref<Label> m_ContinueLabel;
    Ref<Node> m_Background;
    Ref<Label> m_DescLabel;
    Ref<Toggle> m_ThreeStarCheck;
    Ref<Toggle> m_ThreeStarCheck_Loop;
    Ref<Node> m_ExtraOptionArea;
    Ref<Button> m_LoopButtonCollider;
};
