#pragma once

#include <functional>

#include "engine/scene/Component.h"

class TextInput;
struct LoginObject;

/// The developers' way in: an id and a password, and a form that registers such an account.
class LoginWindow : public Component {
public:
    void ShowLoginWindow(std::function<void(const LoginObject&)> onLogin);
    void HideWindow() { SetActive(false); }

    void Bind(Binder& layout) override;

private:
    void OnLoginView();
    void OnResistView();
    void OnLoginDirect();
    void OnRegist();
    void OnBack();
    void SendRegisterInfo();

    Ref<TextInput> m_ID;
    Ref<TextInput> m_Password;
    Ref<TextInput> m_Password_Re;
    Ref<TextInput> m_NameLabel;
    Ref<Node> m_LoginView;
    Ref<Node> m_RegisterView;
    std::function<void(const LoginObject&)> m_hLoginDelegate;
};
