#pragma once

#include "shell/window/CWindow.h"

class SimpleToggleButton;

/// Holds a battle, offers its options, and asks whether to leave it.
class PauseConfirmWindow : public CWindow {
public:
    /// OK is the answer to leave.
    void ShowPauseConfirmWindow(OnResultMessageBox onAnswer);
    void OnOK();
    void OnCancel() { OnCloseWindow(); }
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    void Answer(eMessageBoxResultType answer);

    Ref<SimpleToggleButton> m_Music;
    Ref<SimpleToggleButton> m_EffectSound;
    Ref<SimpleToggleButton> m_Zoom;
    Ref<SimpleToggleButton> m_Pause;
    Ref<SimpleToggleButton> m_Vivrate;
    OnResultMessageBox m_hDelegate;
};
