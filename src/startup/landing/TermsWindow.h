#pragma once

#include <functional>

#include "shell/window/CWindow.h"

/// Asks for consent to the terms of use and the privacy policy; there is no other way on.
class TermsWindow : public CWindow {
public:
    void ShowTermsWindow(std::function<void(TermsWindow&)> onAgreed);
    /// "term" or "priv", in the player's language where there is such a page.
    static void OpenLegalPage(const std::string& page);

    void Bind(Binder& layout) override;

private:
    void OnAgreeAll();
    void OnShowTerms() { OpenLegalPage("term"); }
    void OnShowPriv() { OpenLegalPage("priv"); }

    std::function<void(TermsWindow&)> m_hDelegate;
};
