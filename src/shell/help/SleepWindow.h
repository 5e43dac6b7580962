#pragma once

#include "engine/core/Color.h"
#include "shell/window/CWindow.h"

class Camera;
class Label;

/// Saves power during long automatic battles: nothing is drawn but a clock, whose colour tells how the battle goes.
class SleepWindow : public CWindow {
public:
    void ShowSleepWindow();
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    void Update() override;
    void OnDestroy() override;

    void ShowCameras(bool show);
    void ShowSwipeHelp();
    void FollowSwipe();
    static Color ClockColor();
    Routine RunClock();
    Routine ShowHintBriefly();

    Ref<Label> m_ClockLabel;
    Ref<Node> m_HelpLabel;
    /// Those that were switched off for the sleep.
    std::vector<Ref<Camera>> m_CameraList;
    /// Holds a switched-off camera for each layer that has none of its own.
    Ref<Node> m_hBlinds;
    std::optional<Vec2> m_hFirstPressPos;
    /// The clock has made its jump for this minute.
    bool m_bReposition = false;
};
