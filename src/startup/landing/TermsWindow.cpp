/*
 * Shows the consent window, runs the caller's callback once the player agrees, and opens the legal
 * pages through Device::OpenUrl.
 */
#include "startup/landing/TermsWindow.h"

#include "data/SessionData.h"
#include "data/Settings.h"
#include "engine/layout/Binder.h"
#include "engine/system/Device.h"

REGISTER_COMPONENT(TermsWindow);

void TermsWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_ACTIONS(layout, OnAgreeAll, OnShowTerms, OnShowPriv);
}

void TermsWindow::ShowTermsWindow(std::function<void(TermsWindow&)> onAgreed) {
    m_hDelegate = std::move(onAgreed);
    ShowWindow();
}

void TermsWindow::OnAgreeAll() {
    // The callback runs first, while the window is still open.
    Invoke(m_hDelegate, *this);
    OnCloseWindow();
}

void TermsWindow::OpenLegalPage(const std::string& page) {
    // Korean keeps the bare name; in any other language "priv" becomes "priv_en".
    const bool isKorean = SessionData::Instance().GetLanguageType() == LanguageType::Korean;
    Device::OpenUrl(Settings::Instance().SupportPage("/term_kestrane.dev?page=" + page + (isKorean ? "" : "_en")));
}
