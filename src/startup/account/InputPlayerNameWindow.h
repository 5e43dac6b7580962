#pragma once

#include <string>

#include "shell/window/CWindow.h"

class Button;
class TextInput;

/// Asks a new player for a name, until the server accepts one.
class InputPlayerNameWindow : public CWindow {
public:
    void ShowInputPlayerNameWindow(Action onClose);
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    void OnNameChanged();
    void OnReturn();
    void SetPlayerInfoInfo(const std::string& name);

    Ref<TextInput> m_NameInput;
    Ref<Button> m_DoneButton;
    Action m_hDelegate;
};
