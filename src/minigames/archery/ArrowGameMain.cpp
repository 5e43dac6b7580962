/*
 * Runs the archery game from the first popup to the return to the lobby. For each shot `Pull`
 * starts the stage scrolling, `OnMouseUpEvent` releases the arrow, and `AddPoint` takes the
 * result; once the arrow's state is Hit, `FinishShot` runs the stage out and makes the arrow idle
 * again. `m_bGamePause` is shared by the popups, the leave question and the end of the game: while
 * it is set no touch is followed, and the callback of whichever set it clears it.
 */
#include "minigames/archery/ArrowGameMain.h"

#include "battle/units/effects/DamageLabel.h"
#include "data/SessionData.h"
#include "data/rules/MiniGameRules.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "minigames/archery/ArrowGameHelpWindow.h"
#include "minigames/archery/ArrowObject.h"
#include "shell/AudioPlayer.h"
#include "shell/DeveloperMode.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "shell/widgets/MovingSprite.h"
#include "startup/ads/MobileADManager.h"

REGISTER_COMPONENT(ArrowGameMain);

namespace {

using MiniGameRules::kBullseye;

constexpr int kArrows = 20;
constexpr int kFrameRate = 60;
/// Each shot scrolls the stage by one tile of its backdrop, so the next can start from the same place.
constexpr float kStageRun = 960;
constexpr float kRunOutSpeed = 550;
constexpr float kShotPause = 0.8f;
/// The arrow that a bullseye wins back flies home smaller than the one on the bow.
constexpr float kReturningArrowScale = 0.7f;
/// Touches on the score bar neither aim nor shoot.
constexpr float kScoreBarHeight = 67;

}  // namespace

void ArrowGameMain::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_ArrowObject, m_StartLine, m_TargetLine, m_DeadLine, m_DartLine, m_StageBack, m_Character,
                m_hPushEffectObject, m_MaxPoint, m_CurPoint, m_ArrowCnt, m_RoundLabel, m_hArrowGameHelpWindow);
    BIND_ACTIONS(layout, OnPause);
}

void ArrowGameMain::ShowArrowGameMain() {
    Install();
    Init();
    ShowWindow();
    AudioPlayer::Instance().ArrowGameBackground();
    GamePause(true);
    MobileADManager::Instance().ShowAdmobBanner();
}

void ArrowGameMain::Init() {
    // Cleared along with the score, because the two are submitted together and must describe the
    // same game.
    DEBUG_VALUE.clear();
    m_nArrowCnt = kArrows;
    m_nCurPoint = 0;
    m_nRound = 1;
    UpdatePoint();
    SessionData::SetTARGET_FRAME_RATE(kFrameRate);
}

void ArrowGameMain::OnApplicationPause(bool) {
    // Applies the game's frame rate again on pausing and on resuming alike.
    SessionData::SetTARGET_FRAME_RATE(kFrameRate);
}

void ArrowGameMain::GamePause(bool first) {
    m_bGamePause = true;
    m_hArrowGameHelpWindow->ShowArrowGameHelpWindow(first ? eArrowPopupMode::Help : eArrowPopupMode::Pause,
                                                    [this, first] {
                                                        m_bGamePause = false;
                                                        // Closing the first popup starts a new game, while
                                                        // closing a later one carries on with the current
                                                        // one.
                                                        if (first) Init();
                                                    });
}

Routine ArrowGameMain::ShowPuaseProcess() {
    // Set before the wait, so that no new draw or pause popup can come between the last hit and
    // the submission.
    m_bGamePause = true;
    co_await Seconds(kShotPause);
    OnGameOver();
}

void ArrowGameMain::OnGameOver() {
    AudioPlayer::Instance().GetItem();
    // The popup reads the score and draw times as it opens, so they are reset when it closes and
    // not here.
    m_hArrowGameHelpWindow->ShowArrowGameHelpWindow(eArrowPopupMode::Send, [this] {
        m_bGamePause = false;
        Init();
        MobileADManager::Instance().ShowAdmobInter();
    });
}

// Not while the last shot is being counted: its score has yet to be submitted.
void ArrowGameMain::OnPause() {
    if (!m_bGamePause) GamePause(false);
}

void ArrowGameMain::OnCloseWindow() {
    // Does nothing if a popup or another question already holds the pause; otherwise it takes the
    // pause and asks.
    if (std::exchange(m_bGamePause, true)) return;
    // An arrow that is still in the air can end the game, and the player leave it, before this is answered.
    const auto onAnswer = [this](eMessageBoxResultType answer) {
        m_bGamePause = false;
        if (answer == eMessageBoxResultType::OK) ExitGame();
    };
    MainScene::Instance().ShowMessageBox("#MSG_MINIGAME_PAUSE", eMessageBoxType::OKCANCEL, "", WhileAlive(onAnswer));
}

void ArrowGameMain::ExitGame() {
    MainScene& scene = MainScene::Instance();
    scene.SetDefaultTargetFrameRate();
    MobileADManager::Instance().HideAdmobBanner();
    scene.SCENE_LOBBY->ShowLobby();
    AudioPlayer::Instance().MainBackground();
    GetNode().Destroy();
}

void ArrowGameMain::Update() {
    if (MainScene::Instance().m_PauseSplash.IsVisible()) return;
    UpdateWindow();
    if (Input::WasKeyReleased(Key::S) && IsDeveloperMode()) {
        // With no arrows left, adding 0 points ends the game at once with the score so far.
        m_nArrowCnt = 0;
        AddPoint(0);
    }
    // Skips the rest of the update, so the stage also stands still while the touch stays on the
    // bar.
    if (Input::IsPointerHeld() && Input::PointerPosition().y > Screen::Bounds().max.y - kScoreBarHeight) return;

    // Checked before the pause, so the last shot still runs out while the game is ending.
    if (m_ArrowObject->STATE() == eArrowState::Hit) {
        FinishShot();
    } else if (!m_bGamePause) {
        FollowTouch();
    }
}

void ArrowGameMain::FinishShot() {
    // Holds the hit in view for 0.8 seconds, about 48 frames at 60 a second.
    if (m_ArrowObject->m_fHitTime < kShotPause) {
        m_ArrowObject->m_fHitTime += Time::Delta();
        return;
    }
    m_ArrowObject->m_Animator->SetActive(false);
    // Covers what is left of the run at a fixed speed: from -410 to -960 takes one second. The
    // arrow becomes idle at the end, and not before can the bow be drawn again.
    if (ScrollStage(kRunOutSpeed)) m_ArrowObject->Idle();
}

void ArrowGameMain::FollowTouch() {
    if (Input::IsPointerHeld()) {
        m_bMouseDown = true;
        // `m_bPull` keeps a held touch from restarting the draw, and with it the speed and the
        // clock, in each frame.
        if (m_ArrowObject->STATE() == eArrowState::Idle && !m_bPull) Pull();
        MoveCharacter();
    } else if (std::exchange(m_bMouseDown, false)) {
        OnMouseUpEvent();
    }

    // When the target has ridden past, the shot goes off by itself.
    const bool isScrolling = m_bPull || m_ArrowObject->STATE() == eArrowState::Move;
    // The stage keeps moving while the arrow flies. `m_bPull` is already false by then, so
    // reaching the end fires no second arrow.
    if (isScrolling && ScrollStage(m_fSpeed)) {
        m_bMouseDown = false;
        OnMouseUpEvent();
    }
}

/// Returns true at the end of the run.
bool ArrowGameMain::ScrollStage(float speed) {
    m_StageBack->SetX(MoveTowards(m_StageBack->Position().x, -kStageRun, speed * Time::Delta()));
    // The exact comparison relies on `MoveTowards` landing on its target and not beside it.
    return m_StageBack->Position().x == -kStageRun;
}

void ArrowGameMain::Pull() {
    if (m_nArrowCnt < 1) return;
    // Rises by 12 a round: 252 in round 1, 360 in round 10, and held at 1400 from round 97.
    const float speed = std::min((static_cast<float>(m_nRound) * 0.05f + 1) * 240, 1400.0f);
    // Up to a tenth faster at random, so the timing of one shot does not carry over to the next.
    m_fSpeed = Random::Game().Range(speed, speed * 1.1f);
    m_bPull = true;
    fClickTime = Time::Now();

    m_StageBack->SetX(0);
    m_hPushEffectObject->SetActive(true);
    m_Character->Play("Pull");
    AudioPlayer::Instance().PlayEffect(AudioPlayer::m_Bow_Aim);
}

void ArrowGameMain::MoveCharacter() {
    // Keeps the archer on the screen. The effect shares this x but takes its height from the
    // target.
    const float x = std::clamp(Input::PointerPosition().x, Screen::Bounds().min.x, Screen::Bounds().max.x);
    Node& archer = m_Character->GetNode();
    archer.SetWorldPosition({x, archer.WorldPosition().y});
    m_hPushEffectObject->SetWorldPosition({x, m_DartLine->WorldPosition().y});
}

void ArrowGameMain::OnMouseUpEvent() {
    // Both a release and the end of the run come here. Whichever is first takes the flag, so one
    // draw costs one arrow.
    if (!std::exchange(m_bPull, false)) return;
    m_ArrowObject->FireArrow();
    m_hPushEffectObject->SetActive(false);
    --m_nArrowCnt;
    UpdatePoint();
    // A draw held for 1.5 seconds adds "15,".
    DEBUG_VALUE += fmt::format("{},", ToInt32((Time::Now() - fClickTime) * 10));
}

void ArrowGameMain::AddPoint(int points) {
    PlayHitSound(points);
    // Noted before the round goes up, so the shot before the last does not end the game. The round
    // shown stops at `kMostShots`.
    const bool wasLastRound = m_nRound == MiniGameRules::kMostShots;
    if (!wasLastRound) ++m_nRound;
    m_nCurPoint += points;
    UpdatePoint();
    ShowDamageLabel(points);

    // The label counts this arrow once its icon has flown there.
    if (points == kBullseye) ++m_nArrowCnt;
    // The arrow was taken off when it was fired. A bullseye with the last one makes the count 0 +
    // 1 = 1, and play goes on unless this was the last round.
    if (m_nArrowCnt < 1 || wasLastRound) StartRoutine(&ArrowGameMain::ShowPuaseProcess);
}

void ArrowGameMain::UpdatePoint() {
    // The best score follows the current one as soon as it is passed, without waiting for the
    // server.
    m_nMaxPoint = std::max(m_nMaxPoint, m_nCurPoint);
    m_ArrowCnt->SetText(ToText(m_nArrowCnt));
    m_CurPoint->SetText(ToText(m_nCurPoint));
    m_MaxPoint->SetText(ToText(m_nMaxPoint));
    m_RoundLabel->SetText(GetString("LABEL_ARROW_GAME_ROUND", m_nRound));
}

void ArrowGameMain::PlayHitSound(int points) {
    // The last test that matches wins: below 1 stays a miss, 1 to 6 is a small hit, 7 and up a
    // normal one, and a bullseye replaces whichever was chosen.
    const char* clip = AudioPlayer::m_Bow_Miss;
    if (points >= 1) clip = AudioPlayer::m_Bow_Hit_Small;
    if (points >= 7) clip = AudioPlayer::m_Bow_Hit_Normal;
    if (points == kBullseye) clip = AudioPlayer::m_Bow_Hit_Perfect;
    AudioPlayer::Instance().PlayEffect(clip);
}

void ArrowGameMain::ShowDamageLabel(int points) {
    if (points == kBullseye) {
        // The count is drawn again when the icon lands, unless the game has been destroyed by
        // then.
        MovingSprite::Fly(*m_DartLine, m_ArrowCnt->GetNode(), "Icon_ZarnivalArrow", WhileAlive([this] {
            UpdatePoint();
        })).ScaleBody(kReturningArrowScale);
    }
    // A bullseye and the score just below it both bring the bunny and the leaves.
    if (points >= kBullseye - 1) {
        BunnyRun(points);
        Layouts::Instantiate("Effect/Leaf", *m_DartLine);
    }

    const auto label =
        Layouts::Instantiate<DamageLabel>(points == kBullseye ? "Effect/CharacterEffect/CriticalLabel_ArrowGame"
                                                              : "Effect/CharacterEffect/DamageLabel_ArrowGame",
                                          *m_DartLine);
    label->GetNode().SetPosition({0, -85});
    // Under the stage's parent, the label does not move along when the stage scrolls.
    label->GetNode().SetParent(*m_StageBack->Parent());
    label->SetDamage(static_cast<float>(points));
}

void ArrowGameMain::BunnyRun(int points) {
    const Vec2 place = m_DartLine->Position() + Vec2(0, -60);
    // As children of the stage, the bunnies scroll away with the target.
    Layouts::Instantiate("Effect/BunnyCharacter", *m_StageBack)->SetPosition(place);
    if (points == kBullseye) Layouts::Instantiate("Effect/BunnyStand", *m_StageBack)->SetPosition(place);
}
