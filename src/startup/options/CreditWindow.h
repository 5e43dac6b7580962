#pragma once

#include "shell/window/CWindow.h"

class Label;

/// Rolls the credits, over and over: a held finger hurries them, and a tap closes them.
class CreditWindow : public CWindow {
public:
    void ShowCreditWindow();
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    void Update() override;
    void WatchForTap(bool held);

    Ref<Label> m_SpecialThanks;
    bool bMouseDown = false;
    /// Where and when the press began.
    Vec2 m_OldPosition;
    double m_fOldTime = 0;
};
