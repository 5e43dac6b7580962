// The skill zoom and the shake. Sizes are half the height in view, in world units.

#include "battle/flow/Trace.h"
#include "battle/flow/window/PlayDungeon.h"
#include "data/SessionData.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/draw/Camera.h"
#include "shell/AudioPlayer.h"

namespace {

// Each zoom request becomes a record in a list and starts a routine that waits its turn, closes in
// on the unit, runs the callbacks and moves back. m_IsZooming is the lock between those routines,
// and it also keeps shakes away. While the camera closes in, game time may stand still, so that
// part runs on real time; the base scale must be back before the way out. ClearCamera breaks all
// this off and restores the same state by hand.
constexpr float kStep = 0.02f;
// A cap for both camera loops, in case the size does not come within kNearEnough of its goal.
constexpr int kMaxSteps = 50;
constexpr int kMaxFramesInQueue = 200;
constexpr float kZoomSize = 0.7f;
constexpr float kNearEnough = 0.03f;
constexpr float kZoomInSpeed = 7;
constexpr float kZoomOutSpeed = 15;
/// The command box hides the lower part of the view, so the camera aims below the unit.
constexpr Vec2 kZoomDrop{0, 0.2f * kWorldUnit};

struct Shake {
    int passes;
    float size;
    float lift;
};
constexpr Shake kSmallShake{6, 1.65f, 0.04f * kWorldUnit};
constexpr Shake kBigShake{8, 2.3f, 0.06f * kWorldUnit};
constexpr float kShakeReach = 0.005f * kWorldUnit;

// Any setting but "OFF" allows the zoom. With "OFF" the camera and game time are left alone, but
// sound, tint and callbacks still run.
bool IsZoomAllowed() {
    return SessionData::Instance().GetLocalSettingOption()->m_ZOOM != "OFF";
}

float StepTime() {
    // At a base scale of 2 a step waits 0.01 instead of 0.02. CheckSpeedUp sets the scale to 1,
    // 1.8 or 2, so the divisor is not 0.
    return kStep / SessionData::Instance().BASE_TIME_SCALE;
}

/// A slip in a callback must not leave the camera zoomed in and game time stopped.
void RunShielded(const Action& action) {
    Shielded([&] { Invoke(action); });
}

}  // namespace

float PlayDungeon::CameraSize() const {
    return m_fBaseCameraSize / m_Camera_Ingame->Zoom();
}

void PlayDungeon::SetCamera(float size, Vec2 position) {
    // Size and zoom are inverse: with a base size of 2.1, a size of 0.7 means a zoom of 3. The
    // size must not be 0.
    m_Camera_Ingame->SetZoom(m_fBaseCameraSize / size);
    m_Camera_Ingame->GetNode().SetPosition(position);
}

void PlayDungeon::ResetCamera() {
    SetCamera(m_fBaseCameraSize, m_hBaseCameraPosition);
}

void PlayDungeon::ClearCamera() {
    // A stopped routine does not reach its own ending, so tint, camera, lock, list and time scale
    // are restored here. The end actions of the dropped zooms are not called.
    StopRoutine(&PlayDungeon::ZoomToCharacterProcess);
    SetStageBackColor(Color::White);
    ResetCamera();
    m_IsZooming = false;
    m_hZoomCharacterInfoList.clear();
    Time::SetScale(SessionData::Instance().BASE_TIME_SCALE);
}

void PlayDungeon::ZoomToCharacter(Ref<Node> character, Ref<Node> team, float teamDirection, Action onStart,
                                  Action onEnd, float stopMotionTime, Ref<SpriteAnimator> animator, Action onMiddle) {
    m_hZoomCharacterInfoList.push_back(MakeShared<ZoomCharacterInfo>(ZoomCharacterInfo{
        .hCharacterTransform = std::move(character),
        .hAnimator = std::move(animator),
        .hTeamTransform = std::move(team),
        .fTeamDiection = teamDirection,
        .hStartAction = std::move(onStart),
        .hEndAction = std::move(onEnd),
        .hMiddleAction = std::move(onMiddle),
        .fStopMotionTime = stopMotionTime,
    }));
    // The sound plays at the request, even if the zoom itself still has to wait.
    AudioPlayer::Instance().PlayEffect(m_SkillStartSound);
    StartRoutine(&PlayDungeon::ZoomToCharacterProcess);
}

Routine PlayDungeon::ZoomToCharacterProcess() {
    // Paused frames do not count. After 200 others the routine goes ahead even if the lock is
    // still held, so one stuck zoom cannot block the rest for good.
    for (int frames = 0; m_IsZooming && frames < kMaxFramesInQueue; frames += m_bPause ? 0 : 1) co_await EndOfFrame();

    Trace("L1");
    // A routine is not tied to the record it was started with; it takes the oldest one not yet
    // started.
    const auto next = std::ranges::find_if(m_hZoomCharacterInfoList, [](const auto& zoom) { return !zoom->bStarted; });
    if (next == m_hZoomCharacterInfoList.end()) co_return;
    Trace("L2");
    // A copy, not a reference: the list changes while this routine waits.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const Shared<ZoomCharacterInfo> zoom = *next;
    zoom->bStarted = true;
    // The unit may have gone while the zoom waited. Its record is dropped before the lock is
    // taken, and none of its actions run.
    if (!zoom->hCharacterTransform) {
        std::erase(m_hZoomCharacterInfoList, zoom);
        co_return;
    }

    m_IsZooming = true;
    Trace("L3");
    RunShielded(zoom->hStartAction);
    Trace("L4");
    co_await Seconds(0.04f);
    co_await CloseIn(zoom);

    Trace("L6");
    RunShielded(zoom->hMiddleAction);
    while (m_bPause) co_await NextFrame();
    // Comes after the pause wait, because OnPause holds the scale at 0, and before the waits
    // below, which need game time to run.
    Time::SetScale(SessionData::Instance().BASE_TIME_SCALE);
    co_await Seconds(zoom->fStopMotionTime);
    co_await Seconds(kStep);
    co_await ZoomOut(zoom);

    Trace("L8");
    SetStageBackColor(Color::White);
    ResetCamera();
    m_IsZooming = false;
    std::erase(m_hZoomCharacterInfoList, zoom);
    // Comes last, so that an end action which asks for another zoom finds the lock free and this
    // record gone.
    Invoke(zoom->hEndAction);
    Trace("L9");
}

Routine PlayDungeon::CloseIn(Shared<ZoomCharacterInfo> zoom) {
    if (IsZoomAllowed()) Time::SetScale(0);
    // The way back leads to the size and position found here, which need not be the base ones.
    zoom->fSize = zoom->fBaseSize = CameraSize();
    zoom->hBasePosition = m_Camera_Ingame->GetNode().Position();
    Trace("L5");

    for (int step = 0; step < kMaxSteps && zoom->hCharacterTransform; ++step) {
        // Worked out anew at each step, since the unit may move; the loop ends if the unit
        // disappears.
        const Vec2 target = GetNode().ToLocal(zoom->hCharacterTransform->WorldPosition()) - kZoomDrop;
        StepZoom(*zoom, kZoomSize, target, Color::Gray, kZoomInSpeed);
        co_await RealSeconds(StepTime());
        if (std::abs(zoom->fSize - kZoomSize) < kNearEnough) break;
        // With game time stopped, the animator has to be moved on by hand in real time.
        if (zoom->hAnimator) zoom->hAnimator->Step(Time::RealDelta());
    }
}

Routine PlayDungeon::ZoomOut(Shared<ZoomCharacterInfo> zoom) {
    Trace("L7");
    for (int step = 0; step < kMaxSteps; ++step) {
        StepZoom(*zoom, zoom->fBaseSize, zoom->hBasePosition, Color::White, kZoomOutSpeed);
        co_await Seconds(StepTime());
        if (std::abs(zoom->fSize - zoom->fBaseSize) < kNearEnough) break;
    }
}

void PlayDungeon::StepZoom(ZoomCharacterInfo& zoom, float size, Vec2 position, Color tint, float speed) {
    const float factor = speed * Time::RealDelta();
    // From 1.7 towards 0.7 at speed 7 and a frame of 0.02 s, the factor is 0.14 and the size
    // becomes 1.56. It advances even when the camera may not move, so the callers' loops end by
    // the same test.
    zoom.fSize = Lerp(zoom.fSize, size, factor);
    if (IsZoomAllowed()) SetCamera(zoom.fSize, Lerp(m_Camera_Ingame->GetNode().Position(), position, factor));
    SetStageBackColor(Lerp(GetStageBackColor(), tint, factor));
}

void PlayDungeon::ShakeCamera(bool big) {
    if (m_IsZooming) return;
    // The shake takes its start from the current position, so a shake that is cut short must first
    // be undone or the camera would creep upwards.
    ResetCamera();
    RestartRoutine(&PlayDungeon::ShakeCameraProcess, big);
}

Routine PlayDungeon::ShakeCameraProcess(bool big) {
    co_await Seconds(0.1f);
    const Shake shake = big ? kBigShake : kSmallShake;
    const Vec2 start = m_Camera_Ingame->GetNode().Position();
    const Vec2 target = start + Vec2(0, shake.lift);
    // True when the camera has reached the top and dropped back.
    const auto rise = [&] {
        const Vec2 position = Lerp(m_Camera_Ingame->GetNode().Position(), target, 15 * Time::Delta());
        const bool top = Distance(position, target) < kShakeReach;
        // On the way up, size and position glide; at the top both jump back to their start in one
        // go.
        SetCamera(top ? m_fBaseCameraSize : Lerp(CameraSize(), shake.size, 2 * Time::Delta()), top ? start : position);
        return top;
    };

    for (int pass = 0; pass < shake.passes && !m_IsZooming; ++pass) {
        if (rise()) co_await Seconds(0.06f);
        rise();
        co_await FixedStep();
    }
    ResetCamera();
}
