#pragma once

#include "shell/window/CWindow.h"

class Label;
class TextInput;

/// Collects a new name for the options window, which sends it.
class ChangeNickNameWindow : public CWindow {
public:
    /// `onOK` does not run when the window is merely closed.
    void ShowChangeNickNameWindow(Action onOK);

    void Bind(Binder& layout) override;

    Ref<TextInput> m_NickNameInput;

private:
    void OnOK();

    Ref<Label> m_Price;
    Action m_hDelegate;
};
