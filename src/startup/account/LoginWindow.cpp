/*
 * Runs a login form and a registration form as two views of one window, of which one is shown at a
 * time. Both read the same id, password and name fields. Logging in sends nothing from here: it
 * packs the fields into a `LoginObject` for the callback given to `ShowLoginWindow`. Registering
 * does send a request, and success leads back to the login view.
 */
#include "startup/account/LoginWindow.h"

#include "engine/layout/Binder.h"
#include "engine/ui/TextInput.h"
#include "protocol/Send.h"
#include "protocol/requests/AccountRequests.h"
#include "shell/MainScene.h"
#include "shell/lobby/TopMenu.h"
#include "startup/account/SignIn.h"
#include "startup/account/StoredLogin.h"
#include "startup/landing/LandingWindow.h"

REGISTER_COMPONENT(LoginWindow);

void LoginWindow::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ID, m_Password, m_Password_Re, m_NameLabel, m_LoginView, m_RegisterView);
    BIND_ACTIONS(layout, OnLoginView, OnResistView, OnLoginDirect, OnRegist, OnBack);
}

void LoginWindow::ShowLoginWindow(std::function<void(const LoginObject&)> onLogin) {
    m_hLoginDelegate = std::move(onLogin);
    m_ID->SetValue(StoredLogin::Get().m_strID);
    m_Password->SetValue(StoredLogin::Get().m_strPW);
    TopMenu::Instance().Show(false);
    OnLoginView();
    SetActive(true);
}

void LoginWindow::OnLoginView() {
    m_LoginView->SetActive(true);
    m_RegisterView->SetActive(false);
}

void LoginWindow::OnResistView() {
    // The stored login may still be in these shared fields, and it must not be offered as the new
    // account.
    m_ID->SetValue("");
    m_Password->SetValue("");
    m_LoginView->SetActive(false);
    m_RegisterView->SetActive(true);
}

void LoginWindow::OnLoginDirect() {
    // Success is set before any server has seen the password; it says only that this step produced
    // an attempt.
    Invoke(m_hLoginDelegate, LoginObject{.m_LoginType = eLoginType::Direct,
                                         .m_strID = m_ID->Value(),
                                         .m_strPass = m_Password->Value(),
                                         .m_strNick = m_NameLabel->Value(),
                                         .m_bSucess = true});
}

void LoginWindow::OnRegist() {
    if (m_Password->Value() == m_Password_Re->Value()) return SendRegisterInfo();
    MainScene::Instance().ShowMessageBox("#ERROR_NOMACH_PW");
}

void LoginWindow::OnBack() {
    HideWindow();
    MainScene::Instance().SCENE_LANDING->ShowLandingWindow(false);
}

void LoginWindow::SendRegisterInfo() {
    const CRegisterInfo request = SignIn::Registration(m_ID->Value(), m_Password->Value(), m_NameLabel->Value());
    // The id and password just registered are still in their fields, ready for a login. `While`
    // ties the reply to this window's life, which `CWindow::Send` would do for a `CWindow`.
    Send(&Server::Register, request, [this] { OnLoginView(); }).While(this);
}
