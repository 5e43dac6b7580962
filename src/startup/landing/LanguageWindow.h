#pragma once

#include <functional>
#include <vector>

#include "data/enums/LanguageType.h"
#include "shell/window/CWindow.h"

class LanguageButton;

/// Lets the player pick a language; storing the choice and restarting is up to the caller.
class LanguageWindow : public CWindow {
public:
    void ShowLanguageWindow(std::function<void(LanguageWindow&)> onClose, bool bCloseButton);
    void OnCloseWindow() override;
    /// The player has confirmed `m_SelectedLanguageType`.
    bool HasSelection() const;

    void Bind(Binder& layout) override;

    /// None stands for no change.
    LanguageType m_SelectedLanguageType = LanguageType::None;
    eMessageBoxResultType m_hResultType = eMessageBoxResultType::CANCEL;

private:
    void InitButtons();
    void ClearButtonState();
    void OnPick(LanguageButton& button, bool cancelled);
    void OnSelectLanguage();
    void OnContact();
    void Finish();

    std::vector<Ref<LanguageButton>> m_hButtonList;
    Ref<Node> m_CloseButton;
    std::function<void(LanguageWindow&)> m_hDelegate;
    /// The language in effect, and the one that the player picked last.
    LanguageType m_OldLanguageType = LanguageType::None;
    LanguageType m_LanguageType = LanguageType::None;
};
