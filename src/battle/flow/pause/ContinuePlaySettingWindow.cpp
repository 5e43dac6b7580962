/*
 * Asks how to go on after a battle, or counts down to a choice already made. Whichever way the
 * window is answered, CloseWith stores the answer and both star options before the base window
 * closes. The two star options exclude each other, and the loop button depends on one of them.
 */
#include "battle/flow/pause/ContinuePlaySettingWindow.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/progress/stage/SpeedClearWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/widgets/EnabledTint.h"

REGISTER_COMPONENT(ContinuePlaySettingWindow);

using enum eContinuePlaySettingWindow;

namespace {

constexpr int kCountdown = 5;

}  // namespace

void ContinuePlaySettingWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_LoopIcon, m_LoopIconRotation, m_LoopLabel, m_LoopButtonCollider, m_ContinueIcon,
                m_ContinueIcon2, m_ContinueIconPosition, m_ContinueLabel);
    BIND_FIELDS(layout, m_Background, m_DescLabel, m_ThreeStarCheck, m_ThreeStarCheck_Loop, m_ExtraOptionArea);
    BIND_ACTIONS(layout, OnLoop, OnLoopDirect, OnContinue, OnCancel, OnSpeed, OnThreeStarStopCheck,
                 OnThreeStarLoopCheck);
}

void ContinuePlaySettingWindow::ShowContinuePlaySettingWindow(eContinuePlaySettingWindow type) {
    SessionData& session = SessionData::Instance();
    // The toggles are filled without notice, since their handlers would each clear the other
    // option.
    m_ThreeStarCheck->SetOn(session.m_bThreeStarCheck, Toggle::Notify::No);
    m_ThreeStarCheck_Loop->SetOn(session.m_bThreeStarCheck_Loop, Toggle::Notify::No);
    m_Type = type;
    m_bAnimation = type == None;
    if (type == None) session.m_bContinueLoopMode = false;

    ShowChoice();
    ShowWindow();
    // Ends a countdown left from an earlier showing, which could otherwise close this one too
    // soon.
    StopRoutine(&ContinuePlaySettingWindow::ContinueWaitProcess);
    if (type != None) return StartRoutine(&ContinuePlaySettingWindow::ContinueWaitProcess);
    m_DescLabel->SetText(GetString("LABEL_SELECT_CONTINUE_TYPE"));
    // Must follow ShowChoice, which enables the loop button and resets its colours.
    OnCheckLoopButtonState();
}

// Tints the chosen side and runs only its tween. For None neither side is tinted, and the
// background and extra options appear.
void ContinuePlaySettingWindow::ShowChoice() {
    const auto tint = [](bool chosen) { return chosen ? kChosenColor : Color::White; };
    m_LoopIcon->SetColor(tint(m_Type == Loop));
    m_LoopLabel->SetColor(tint(m_Type == Loop));
    m_LoopIconRotation->SetEnabled(m_Type == Loop);
    m_LoopButtonCollider->SetEnabled(true);
    m_ContinueIcon->SetColor(tint(m_Type == Continue));
    m_ContinueIcon2->SetColor(tint(m_Type == Continue));
    m_ContinueLabel->SetColor(tint(m_Type == Continue));
    m_ContinueIconPosition->SetEnabled(m_Type == Continue);
    m_DescLabel->SetColor(tint(m_Type != None));
    m_Background->SetActive(m_Type == None);
    m_ExtraOptionArea->SetActive(m_Type == None);
}

Routine ContinuePlaySettingWindow::ContinueWaitProcess() {
    // Shows 5 down to 0 for a second each, so the window closes after about six seconds, not five.
    for (int seconds = kCountdown; seconds >= 0; --seconds) {
        m_DescLabel->SetText(GetString("LABEL_SELECT_CONTINUE_WAIT", seconds));
        co_await Seconds(1);
    }
    CloseWith(m_Type);
}

// Looping by hand is available only while the star loop option is off.
void ContinuePlaySettingWindow::OnCheckLoopButtonState() {
    const bool free = !m_ThreeStarCheck_Loop->IsOn();
    m_LoopIcon->SetColor(EnabledTint(free));
    m_LoopLabel->SetColor(EnabledTint(free));
    m_LoopButtonCollider->SetEnabled(free);
}

// Clears the rival option quietly and then refreshes the loop button, which may have just become
// available.
void ContinuePlaySettingWindow::OnThreeStarStopCheck() {
    m_ThreeStarCheck_Loop->SetOn(false, Toggle::Notify::No);
    OnCheckLoopButtonState();
}

void ContinuePlaySettingWindow::OnThreeStarLoopCheck() {
    m_ThreeStarCheck->SetOn(false, Toggle::Notify::No);
    OnCheckLoopButtonState();
}

void ContinuePlaySettingWindow::OnLoop() {
    CloseWith(Loop);
}

void ContinuePlaySettingWindow::OnLoopDirect() {
    // Turns the session's loop mode off before closing; OnLoop alone leaves it as it is.
    SessionData::Instance().m_bContinueLoopMode = false;
    OnLoop();
}

void ContinuePlaySettingWindow::OnContinue() {
    CloseWith(Continue);
}

void ContinuePlaySettingWindow::OnSpeed() {
    // Closes with None first, so the opener does not take this as a choice to loop or continue.
    CloseWith(None);
    MainScene::Instance().m_SpeedClearWindow->ShowSpeedClearWindow();
}

void ContinuePlaySettingWindow::OnCloseWindow() {
    // Cancelling a countdown also answers None, in place of the choice being counted down to.
    CloseWith(None);
}

void ContinuePlaySettingWindow::CloseWith(eContinuePlaySettingWindow type) {
    // Set before the window closes, because the opener reads it from its close handler.
    m_Type = type;
    SessionData& session = SessionData::Instance();
    session.m_bThreeStarCheck = m_ThreeStarCheck->IsOn();
    session.m_bThreeStarCheck_Loop = m_ThreeStarCheck_Loop->IsOn();
    // The star stop option overrides loop mode, so the two are not both on after closing.
    if (session.m_bThreeStarCheck) session.m_bContinueLoopMode = false;
    // Names the base class on purpose: the override calls CloseWith, and a plain call would
    // recurse without end.
    CWindow::OnCloseWindow();
}
