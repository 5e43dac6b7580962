#pragma once

#include <string>

#include "shell/window/CWindow.h"

class Label;
class TextInput;

/// Redeems coupon and invite codes, and obeys the developers' own codes from the settings.
class InputCodeWindow : public CWindow {
public:
    void ShowInputCodeWindow(Action hDelegate);
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    void OnCheckCode();
    void CheckCodeInfo(const std::string& strCode);
    Routine CreateTestAtlas();

    Ref<TextInput> m_InputCode;
    Ref<Label> m_ErrorLabel;
    Action m_hDelegate;
};
