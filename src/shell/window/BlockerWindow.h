#pragma once

#include "shell/window/CWindow.h"

/// An empty window that blocks input while a long animation runs.
class BlockerWindow : public CWindow {
public:
    void ShowBlockerWindow() { ShowWindow(); }
    void CloseBlockerWindow() { HideWindow(); }
};
