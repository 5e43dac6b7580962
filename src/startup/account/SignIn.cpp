/*
 * Puts the login request to the native host, turns its answer into a LoginObject for the caller,
 * reports a refusal to the player and fills in the record for a registration. The functions keep
 * no state between calls, so the login type travels from request to answer inside the callback.
 */
#include "startup/account/SignIn.h"

#include "protocol/requests/AccountRequests.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "startup/bridge/ExternalInterface.h"

namespace SignIn {

void AskHost(eLoginType type, bool automatic, std::function<void(const LoginObject&)> onAnswer) {
    LoginInterface request;
    request.m_strCommand = "Login";
    request.m_strLoginType = ToText(type);
    request.m_strAutoLogin = automatic ? "Y" : "N";
    ExternalInterface::Instance().Login(request, [type, onAnswer = std::move(onAnswer)](const LoginResult& answer) {
        onAnswer(LoginObject::FromHost(type, answer));
    });
}

void ShowRefusal(const LoginObject& attempt) {
    // An attempt that the player cancelled carries the code "12501" and ends here, with no message
    // box.
    if (attempt.m_strErrorCode == LoginResult::kCancelled) return;
    MainScene::Instance().ShowMessageBox(
        fmt::format("{}\n\n[{}]{}", GetString("MSG_LOGIN_ERROR"), attempt.m_strErrorCode, attempt.m_StrErrorDesc));
}

CRegisterInfo Registration(const std::string& id, const std::string& password, const std::string& name) {
    CRegisterInfo request;
    request.m_strDeviceName = Device::Model();
    request.m_strExternalID = id;
    request.m_strMemberName = name;
    request.m_strPassword = password;
    request.m_strProfileImg = "";
    return request;
}

}  // namespace SignIn
