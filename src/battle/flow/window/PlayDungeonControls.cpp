// Auto play, speed-up, continue play and pause.

#include "battle/flow/BattleTutorial.h"
#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/pause/ContinuePlaySettingWindow.h"
#include "battle/flow/pause/PauseConfirmWindow.h"
#include "battle/flow/window/PlayDungeon.h"
#include "data/SessionData.h"
#include "engine/ui/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "startup/ads/MobileADManager.h"

namespace {

// The buttons change a few flags, and the Check methods then bring console, ads, box and game time
// into line with them. Auto play has two levels, m_bAuto in this window and m_bFullAuto in the
// session. Auto and continue play are linked: turning continue play on turns auto on, and auto off
// turns continue play off. BASE_TIME_SCALE, set by the speed switch, is the value to which pause
// and zoom return.
constexpr int kLastTutorialWithoutAuto = 7;
constexpr float kFastScale = 1.8f;
/// A little faster, to make up for the time that zooms take.
constexpr float kFastScaleWithZoom = 2;
constexpr float kBannerLift = 10;

/// A switch on the console lights up and pulses while it is on.
void ShowSwitch(bool on, Sprite& face, Tween& pulse, Tween& glow) {
    face.SetSprite(on ? "Button_Teal" : "Button_Navy");
    // Rewound before it may be disabled, so that a button switched off does not stay at a size
    // from the middle of its pulse.
    pulse.ResetToBeginning();
    pulse.SetEnabled(on);
    glow.SetEnabled(on);
    glow.SetActive(on);
}

}  // namespace

void PlayDungeon::OnAuto() {
    if (IsForcedAuto()) return;
    const int step = BattleTutorial::StoryCode();
    // Steps 1 to 7 refuse with a message; 0 and anything from 8 on let the press through.
    if (step > 0 && step <= kLastTutorialWithoutAuto) {
        return MainScene::Instance().ShowSimpleMessage(GetString("MSG_TUTORIAL_ING_AUTO"));
    }

    SessionData& session = SessionData::Instance();
    // From off, a press turns on auto and full auto together. While IsFullAutoSkin holds, the next
    // press drops only the full level; otherwise it turns auto off.
    if (m_bAuto && session.IsFullAutoSkin()) {
        session.m_bFullAuto = false;
    } else {
        m_bAuto = !m_bAuto;
        if (m_bAuto) session.m_bFullAuto = true;
    }
    CheckAuto(false);
}

void PlayDungeon::CheckAuto(bool immediate) {
    // In a forced mode, StopAuto(false) is undone here, and only StopAuto(true) really switches
    // auto off.
    if (!immediate && IsForcedAuto()) m_bAuto = SessionData::Instance().m_bFullAuto = true;
    CheckAutoArea();
    ShowAutoButton();
    if (!m_bAuto) {
        MobileADManager::Instance().HideAdmobBanner();
        // This cannot loop: with false the method returns before it would call CheckAuto again.
        return EnableContinuePlayControl(false);
    }

    MobileADManager::Instance().ShowAdmobBanner();
    // Read once, so that closing an opened box cannot be followed by opening it again in the same
    // call.
    const eTobbleBoxStatus status = m_TobbleBox->GetTobbleBoxStatus();
    if (status == eTobbleBoxStatus::Opened) m_TobbleBox->Close();
    if (status == eTobbleBoxStatus::Idle) m_TobbleBox->Open();
}

void PlayDungeon::StopAuto(bool immediate) {
    m_bAuto = false;
    CheckAuto(immediate);
}

void PlayDungeon::ShowAutoButton() {
    const bool full = SessionData::Instance().IsFullAutoSkin();
    m_AutoTweenColor->SetFrom(full ? Color::FromBytes(128, 255, 255) : Color::FromBytes(255, 100, 0));
    m_AutoTweenColor->SetTo(full ? Color::FromBytes(0, 255, 255) : Color::FromBytes(255, 255, 0));
    ShowSwitch(m_bAuto, *m_AutoSprite, *m_AutoTweenScale, *m_AutoTweenColor);
}

void PlayDungeon::CheckAutoArea() {
    m_AutoArea->SetActive(m_bAuto);
    m_ButtonArea->SetActive(!m_bAuto);
    MobileADManager& ads = MobileADManager::Instance();
    // The label moves up only when a banner is loaded and ads have not been removed.
    m_AutoLabelObject->SetY(ads.m_bLoadAdmob && !ads.IsRemoveAD() ? kBannerLift : 0);
}

void PlayDungeon::OnReadyBox() {
    if (!m_bAuto) return;
    const eTobbleBoxMode mode = m_TobbleBox->GetMode();
    const bool rewards = mode == eTobbleBoxMode::GameResult || mode == eTobbleBoxMode::ArenaResult;
    if (rewards && MainScene::Instance().IsTutorialStep()) return StopAuto(false);

    MobileADManager::Instance().ShowAdmobBanner();
    CheckAutoArea();
    m_TobbleBox->Open();
}

void PlayDungeon::OnBoxOpened() {
    if (!m_bAuto) return;
    if (!IsForcedAuto() || m_TobbleBox->GetMode() != eTobbleBoxMode::ArenaResult) return m_TobbleBox->Close();
    // The player takes these rewards by hand.
    m_bAuto = false;
    // CheckAuto(false) would not do here, since a forced mode would set m_bAuto again at once.
    // CompletePlay turns it back on after the rewards.
    CheckAutoArea();
    ShowAutoButton();
}

void PlayDungeon::OnSpeedUp() {
    m_bSpeedUp = !m_bSpeedUp;
    CheckSpeedUp();
}

void PlayDungeon::StopSpeedUp() {
    m_bSpeedUp = false;
    CheckSpeedUp();
}

void PlayDungeon::CheckSpeedUp() {
    SessionData& session = SessionData::Instance();
    const float fast = session.GetLocalSettingOption()->m_ZOOM == "ON" ? kFastScaleWithZoom : kFastScale;
    session.BASE_TIME_SCALE = m_bSpeedUp ? fast : 1;
    // Applied at once, so the running battle changes speed without waiting for the next pause or
    // zoom to restore the scale.
    Time::SetScale(session.BASE_TIME_SCALE);
    ShowSwitch(m_bSpeedUp, *m_SpeedUpSprite, *m_SpeedUpTweenScale, *m_SpeedUpTweenColor);
}

void PlayDungeon::OnToggleContinuePlay() {
    EnableContinuePlayControl(!m_bContinePlay);
}

void PlayDungeon::EnableContinuePlayControl(bool enable) {
    using enum eContinuePlaySettingWindow;
    m_bContinePlay = enable;
    m_ContinuePlayButton->SetActive(m_ContinuePlayType != None);
    m_LoopIcon->SetActive(m_ContinuePlayType == Loop);
    m_ContinueIcon->SetActive(m_ContinuePlayType == Continue);
    for (const auto& icon : {m_LoopIcon, m_ContinueIcon, m_ContinueIcon2})
        icon->SetColor(enable ? ContinuePlaySettingWindow::kChosenColor : Color::White);
    m_LoopIconRotation->SetEnabled(enable);
    m_ContinueIconPosition->SetEnabled(enable);

    SessionData& session = SessionData::Instance();
    // The window keeps the type offered, the session the type in force. Switching off clears the
    // session's type, unless the three-star loop check is on, which keeps it.
    if (enable || m_ContinuePlayType == None) {
        session.m_ContinuePlayType = m_ContinuePlayType;
    } else if (!session.m_bThreeStarCheck_Loop) {
        session.m_ContinuePlayType = None;
    }
    if (!enable || m_ContinuePlayType == None) return;
    // Continue play needs auto play, so it is switched on as well.
    m_bAuto = true;
    CheckAuto(false);
}

void PlayDungeon::OnPause() {
    if (MainScene::Instance().RefuseInTutorial()) return;
    Time::SetScale(0);
    // The zero time scale does not stop waits that go by frames, so the zoom routine checks this
    // flag itself.
    m_bPause = true;
    MainScene::Instance().m_PauseConfirmWindow->ShowPauseConfirmWindow([this](eMessageBoxResultType answer) {
        m_bPause = false;
        // Back to the base scale, not to 1, so that speed-up survives the pause.
        Time::SetScale(SessionData::Instance().BASE_TIME_SCALE);
        if (answer == eMessageBoxResultType::OK) LeaveBattle();
    });
}

void PlayDungeon::OnShowSleepWindow() {
    MainScene::Instance().ShowSleepWindow();
}
