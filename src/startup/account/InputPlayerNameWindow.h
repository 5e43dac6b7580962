#pragma once

#include <string>

#include "shell/window/CWindow.h"

class TextInput;

/// Asks a new player for a name, until the server accepts one.
class InputPlayerNameWindow : public CWindow {
public:
    void ShowInputPlayerNameWindow(Action onClose);
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    void OnReturn();
    void SetPlayerInfoInfo(const std::string& name);

    Ref<TextInput> m_NameInput;
    Action m_hDelegate;
};
