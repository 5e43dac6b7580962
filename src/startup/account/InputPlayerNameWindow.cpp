/*
 * Takes a name from the player, cleans it, has it confirmed and sends it to the server. `OnReturn`
 * starts this chain, and the window closes itself only once the server has accepted. A refusal in
 * the message box or a server error gives the focus back to the field for another try.
 */
#include "startup/account/InputPlayerNameWindow.h"

#include "engine/layout/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "protocol/requests/AccountRequests.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(InputPlayerNameWindow);

void InputPlayerNameWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_NameInput);
    layout.Field("Done", m_DoneButton);
    BIND_ACTIONS(layout, OnReturn, OnNameChanged);
}

void InputPlayerNameWindow::ShowInputPlayerNameWindow(Action onClose) {
    m_hDelegate = std::move(onClose);
    ShowWindow();
    m_NameInput->SetValue(SessionData::Instance().PLAYER_INFO->pl_name_ex);
    m_NameInput->SetFocus(true);
    OnNameChanged();
}

void InputPlayerNameWindow::OnCloseWindow() {
    // The caller's action runs first, while the window is still shown.
    Invoke(m_hDelegate);
    CWindow::OnCloseWindow();
}

void InputPlayerNameWindow::OnNameChanged() {
    // What cleans to nothing would send nothing, so the button waits for a letter.
    m_DoneButton->SetEnabled(!Util::RemoveSpecialCharacter(m_NameInput->Value()).empty());
}

void InputPlayerNameWindow::OnReturn() {
    const std::string name = Util::RemoveSpecialCharacter(m_NameInput->Value());
    // The cleaned name goes back into the field, so the player sees the same text that the
    // question shows and the request carries.
    m_NameInput->SetValue(name);
    if (name.empty()) return;

    m_NameInput->SetFocus(false);
    const auto onAnswer = [this, name](eMessageBoxResultType answer) {
        answer == eMessageBoxResultType::OK ? SetPlayerInfoInfo(name) : m_NameInput->SetFocus(true);
    };
    MainScene::Instance().ShowMessageBox(GetString("LABEL_NAME_CONFIRM", name), eMessageBoxType::OKCANCEL, "",
                                         onAnswer);
}

void InputPlayerNameWindow::SetPlayerInfoInfo(const std::string& name) {
    CSetPlayerInfoInfo request;
    request.m_strMode = "NICK";
    request.m_strValue = name;
    const auto onAccepted = [this, name] {
        // The session takes the new name only after acceptance, and before the close, so that the
        // close action already finds it there.
        SessionData::Instance().PLAYER_INFO->pl_name = name;
        OnCloseWindow();
    };
    Send(&Server::SetPlayerInfo, request, onAccepted).OnFailure([this](const CSetPlayerInfoInfoData& failure) {
        ShowServerError(failure, [this] { m_NameInput->SetFocus(true); });
    });
}
