#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Ease.h"

/// Moves one property of its node over time. It plays while it is enabled, and disables itself at the end.
class Tween : public Component {
public:
    enum class Repeat { Once, Loop, PingPong };

    float Duration() const { return m_fDuration; }
    void SetDuration(float seconds) { m_fDuration = seconds; }
    void SetDelay(float seconds) { m_fDelay = seconds; }
    void SetRepeat(Repeat repeat) { m_nRepeat = repeat; }
    void SetEase(Ease ease) { m_nEase = ease; }
    /// Tweens run on real time unless told to follow the time scale.
    void SetGameTime(bool gameTime) { m_bGameTime = gameTime; }
    /// Starts again whenever its node is shown.
    void SetReplay(bool replay) { m_bReplay = replay; }
    void SetOnFinish(Action action) { m_hOnFinish = std::move(action); }

    /// Both go on from where the tween stands.
    void PlayForward();
    void PlayReverse();
    /// Shows the `from` value, without starting or stopping.
    void ResetToBeginning();
    /// From the beginning, forward.
    void Restart();
    void Stop() { SetEnabled(false); }
    bool IsPlaying() const { return IsEnabled(); }

protected:
    virtual void Apply(float fraction) = 0;

    void OnEnable() override;
    void Update() override;

private:
    void Awake() override;
    void Show();

    Action m_hOnFinish;
    Repeat m_nRepeat = Repeat::Once;
    Ease m_nEase = Ease::Linear;
    float m_fDuration = 1;
    float m_fDelay = 0;
    float m_fWaited = 0;
    /// The elapsed fraction of the duration.
    float m_fTime = 0;
    bool m_bForward = true;
    bool m_bGameTime = false;
    bool m_bReplay = false;
};
