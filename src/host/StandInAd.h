#pragma once

#include <functional>

#include "shell/window/CWindow.h"

class Label;
class Sprite;

/// What the desktop shows in place of a video ad: three seconds of Tally, which the player may skip.
class StandInAd : public CWindow {
public:
    static void Play(std::function<void(bool finished)> onEnd);

    void OnCloseWindow() override { End(false); }
    void Bind(Binder& layout) override;

private:
    void Update() override;
    void End(bool finished);

    Ref<Sprite> m_Progress;
    Ref<Label> m_Countdown;
    float m_fElapsed = 0;
    std::function<void(bool)> m_OnEnd;
};
