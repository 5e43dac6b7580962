/*
 * Advances a time fraction each frame, eases it and hands the result to Apply. Enabling shows the
 * current point, and Update waits out the delay before it moves on.
 */
#include "engine/ui/Tween.h"

#include "engine/ui/ShowHook.h"

void Tween::Awake() {
    if (m_bReplay) GetNode().AddComponent<ShowHook>([this] { Restart(); });
}

void Tween::OnEnable() {
    Show();
}

void Tween::PlayForward() {
    m_bForward = true;
    SetEnabled(true);
}

void Tween::PlayReverse() {
    m_bForward = false;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    m_fTime = 0;
    m_fWaited = 0;
    Show();
}

void Tween::Restart() {
    ResetToBeginning();
    PlayForward();
}

void Tween::Show() {
    Apply(Eased(m_nEase, m_fTime));
}

void Tween::Update() {
    const float delta = m_bGameTime ? Time::Delta() : Time::RealDelta();
    if (m_fWaited < m_fDelay) {
        m_fWaited += delta;
        return;
    }

    const float step = m_fDuration > 0 ? delta / m_fDuration : 1;
    m_fTime += m_bForward ? step : -step;
    // How far the time has run past the end it is heading for; negative while still on the way.
    const float beyond = m_bForward ? m_fTime - 1 : -m_fTime;
    const bool isFinished = beyond >= 0 && m_nRepeat == Repeat::Once;
    if (isFinished) {
        m_fTime = Clamp01(m_fTime);
    } else if (beyond >= 0) {
        if (m_nRepeat == Repeat::PingPong) m_bForward = !m_bForward;
        const float intoNextPass = std::fmod(beyond, 1.0f);
        // A ping-pong that reaches 1.25 going forward turns round and stands at 0.75; a loop
        // stands at 0.25.
        m_fTime = m_bForward ? intoNextPass : 1 - intoNextPass;
    }
    Show();
    if (!isFinished) return;
    // Stopping before the call lets the handler start the tween again.
    Stop();
    Invoke(m_hOnFinish);
}
