#pragma once

#include "shell/window/CWindow.h"

/// Offers the archery game and the robot puzzle.
class MiniGameSelectWindow : public CWindow {
public:
    void ShowMiniGameSelectWindow() { ShowWindow(); }
    void OnZarnivel();
    void OnRobot2048();

    void Bind(Binder& layout) override;
};
