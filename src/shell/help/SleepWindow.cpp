/*
 * Covers the game with a clock by switching off the cameras below the top layer and lowering the
 * frame rate. A routine refreshes the clock's text, colour and place, while the per-frame update
 * watches for a straight swipe that closes the window. Closing puts back the frame rate and just
 * those cameras that were on before.
 */
#include "shell/help/SleepWindow.h"

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/window/PlayDungeon.h"
#include "data/TimeManager.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(SleepWindow);

namespace {

constexpr int kSleepFrameRate = 24;
constexpr float kClockTick = 0.1f;
constexpr float kHintSeconds = 1;
constexpr float kSwipeLength = 0.4f * kWorldUnit;
/// How far the clock wanders, so that it does not burn into the screen.
constexpr Vec2 kWander{3, 10};
constexpr Color kAllWell = Color::FromBytes(54, 189, 185);

}  // namespace

void SleepWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_ClockLabel, m_HelpLabel);
    BIND_ACTIONS(layout, ShowSwipeHelp);
}

void SleepWindow::ShowSleepWindow() {
    ShowWindow();
    ShowCameras(false);
    SessionData::SetTARGET_FRAME_RATE(kSleepFrameRate);
    m_HelpLabel->SetActive(false);
    // A finger that was already down when the window opened does not count: FollowSwipe waits for
    // a fresh press.
    m_hFirstPressPos.reset();
    RestartRoutine(&SleepWindow::RunClock);
}

void SleepWindow::OnCloseWindow() {
    MainScene::Instance().SetDefaultTargetFrameRate();
    ShowCameras(true);
    CWindow::OnCloseWindow();
}

void SleepWindow::OnDestroy() {
    // The frame rate outlives this window, so it is put back even if the window is destroyed while
    // open. During shutdown the scene root may already be gone.
    if (m_bShow && MainScene::Exists()) MainScene::Instance().SetDefaultTargetFrameRate();
}

void SleepWindow::ShowCameras(bool show) {
    // Taking the list out first leaves it empty, so a second call with true switches nothing on
    // again. A call with false while asleep first wakes the old cameras and then collects them
    // afresh, so none is forgotten. A camera may have been destroyed in the meantime, hence the
    // check.
    for (const Ref<Camera>& camera : std::exchange(m_CameraList, {})) {
        if (camera) camera->SetEnabled(true);
    }
    if (m_hBlinds) m_hBlinds->Destroy();
    if (show) return;

    m_hBlinds = GetNode().AddChild("Blinds");
    // The loop stops short of Layer::Top, so the camera of that layer is left as it is.
    for (int layer = Layer::Back; layer < Layer::Top; ++layer) {
        const Ref<Camera> camera = Camera::Of(layer);
        if (!camera) m_hBlinds->AddComponent<Camera>(layer).SetEnabled(false);
        if (!camera || !camera->IsEnabled()) continue;
        camera->SetEnabled(false);
        m_CameraList.push_back(camera);
    }
}

void SleepWindow::Update() {
    UpdateWindow();
    // With two or more fingers down the swipe is not followed. A count of zero passes, which
    // leaves room for a pointer that is not a touch.
    if (IsVisible() && Input::TouchCount() <= 1) FollowSwipe();
}

void SleepWindow::FollowSwipe() {
    if (Input::WasPointerPressed()) m_hFirstPressPos = Input::PointerPosition();
    if (!m_hFirstPressPos || !Input::IsPointerHeld()) return;
    const Vec2 swipe = Input::PointerPosition() - *m_hFirstPressPos;
    // Up, down, left or right: far enough one way while staying short of the limit the other way. A swipe that
    // reaches the limit both ways is a diagonal, even when one of them only just reaches it.
    const auto wakes = [](float along, float across) {
        // Both comparisons are strict. With a limit of 40, a move of 50 up and 10 sideways closes
        // the window, while 40 up and 10 sideways does not.
        return std::abs(along) > kSwipeLength && std::abs(across) < kSwipeLength;
    };
    if (wakes(swipe.y, swipe.x) || wakes(swipe.x, swipe.y)) OnCloseWindow();
}

void SleepWindow::ShowSwipeHelp() {
    // Restarting gives a second tap its full second; otherwise the hiding step of the first run
    // would cut the hint short.
    RestartRoutine(&SleepWindow::ShowHintBriefly);
}

Routine SleepWindow::ShowHintBriefly() {
    m_HelpLabel->SetActive(true);
    co_await RealSeconds(kHintSeconds);
    m_HelpLabel->SetActive(false);
}

Routine SleepWindow::RunClock() {
    while (true) {
        const DateTime now = TimeManager::LocalDateTimeFromUnixTimestamp(TimeManager::GetLocalTimestamp());
        // The exchange stores whether this is second 0 and returns the previous answer; the
        // right-hand side then reads the new one. So the clock jumps on the first tick of second 0
        // (false, then true), stays put on the later ticks of that second (true, true), and is
        // ready again from second 1.
        if (!std::exchange(m_bReposition, now.Second == 0) && m_bReposition) {
            Random& random = Random::Cosmetic();
            // The place is drawn anew around the origin instead of being added to the last one, so
            // the jumps cannot add up and carry the clock away.
            m_ClockLabel->GetNode().SetPosition(
                {random.Range(-kWander.x, kWander.x), random.Range(-kWander.y, kWander.y)});
        }
        m_ClockLabel->SetColor(ClockColor());
        m_ClockLabel->SetText(GetString("LABEL_TIME_FORMAT1", now.Hour, now.Minute, now.Second));
        co_await RealSeconds(kClockTick);
    }
}

Color SleepWindow::ClockColor() {
    MainScene& scene = MainScene::Instance();
    const bool continues = SessionData::Instance().m_ContinuePlayType != eContinuePlaySettingWindow::None;
    if (!scene.SCENE_PLAYDUNGEON.IsVisible() && !continues) return Color::Red;
    if (scene.m_PauseSplash.IsVisible() || scene.m_MessageBox.IsVisible()) return Color::Red;
    // Continued play lets the first check pass without a visible battle, so the battle screen may
    // not exist yet and must be checked before its instance is used.
    if (!scene.SCENE_PLAYDUNGEON.IsBuilt()) return Color::Red;
    const PlayDungeon& battle = PlayDungeon::Instance();
    if (battle.IsPause() || !battle.m_bAuto) return Color::Red;
    // White tells that at least one ally has fallen. A battle without an ally team yet counts as
    // going well.
    return battle.m_Team_Ally && battle.m_Team_Ally->GetDieCount() > 0 ? Color::White : kAllWell;
}
