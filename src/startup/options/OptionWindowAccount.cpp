/*
 * Shows which providers the account is linked to, links further ones, and handles renaming and
 * log-out. A link goes from LinkTo to the native host for the provider's login, and then to the
 * server as a login request that names the current member. The link state is read from
 * MEMBER_DATA, so a reply has to be stored there before UpdateAccountSetting draws the buttons
 * again.
 */
#include "data/Settings.h"
#include "engine/core/Log.h"
#include "engine/ui/TextInput.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/AccountRequests.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/badges/LEDBox.h"
#include "shell/lobby/MainLobby.h"
#include "startup/account/ChangeNickNameWindow.h"
#include "startup/account/SignIn.h"
#include "startup/account/StoredLogin.h"
#include "startup/options/OptionWindow.h"

namespace {

constexpr const char* kEngineVersion = "1.0";
constexpr Color kLinkedColor{1, 0.92f, 0.016f, 1};

const CMemberData& Member() {
    // MEMBER_DATA must be set by now. SendLogin_Link can replace it, so don't keep the reference
    // across a request.
    return *SessionData::Instance().MEMBER_DATA;
}

/// On an iPhone an Apple id stands in for Game Center's.
const Text& GameCenterOrAppleId() {
    // The result is empty only when neither id is there, so callers can test it to learn whether
    // either is linked.
    return Member().mb_gamecenter_id.IsEmpty() ? Member().mb_apple_id : Member().mb_gamecenter_id;
}

void ShowLink(Sprite& button, Label& label, const Text& id, const std::string& textId) {
    const bool linked = !id.IsEmpty();
    button.SetSprite(linked ? "ButtonType02" : "ButtonType03");
    label.SetText(GetString(linked ? textId + "_LINK" : textId));
    label.SetColor(linked ? kLinkedColor : Color());
}

/// From now on the device signs in through the linked provider, unless it already has one.
void PreferLinkedProvider(const CLoginInfo& link) {
    LocalSettings_LoginInfo& stored = StoredLogin::Get();
    // Guest and Direct do not count as providers. A device stored as Guest that links Google
    // switches to Google; linking Facebook later leaves Google in place.
    const bool hasProvider =
        !stored.m_LoginType.IsEmpty() && !StoredLogin::Is(eLoginType::Guest) && !StoredLogin::Is(eLoginType::Direct);
    if (hasProvider) return;

    stored.m_LoginType = link.m_nLoginType;
    stored.m_strID = link.m_strMemberID;
    stored.m_strPW = link.m_strPassword;
    SessionData::Instance().SaveLocalSetting();
}

}  // namespace

void OptionWindow::UpdateAccountSetting() {
    const SessionData& session = SessionData::Instance();
    if (!session.MEMBER_DATA) return;

    const CMemberData& member = Member();
    const bool isAndroid = Settings::Instance().IsAndroid();
    const bool hasOnlyApple = member.mb_gamecenter_id.IsEmpty() && !member.mb_apple_id.IsEmpty();
    m_GoogleButton->SetActive(isAndroid);
    m_GameCenterButton->SetActive(!isAndroid);
    // Linking either id hides this button, as the Game Center button then shows the link.
    m_AppleButton->SetActive(!isAndroid && GameCenterOrAppleId().IsEmpty());
    ShowLink(*m_GoogleButton, *m_GoogleLabel, member.mb_google_id, "LABEL_OPTION_GOOGLE");
    ShowLink(*m_GameCenterButton, *m_GameCenterLabel, GameCenterOrAppleId(),
             hasOnlyApple ? "LABEL_OPTION_APPLEID" : "LABEL_OPTION_GAMECENTER");
    ShowLink(*m_FacebookButton, *m_FacebookLabel, member.mb_facebook_id, "LABEL_OPTION_FACEBOOK");

    // Client version 3 and app version 7 would read "Build.3c.7u1.0".
    m_VersionLabel->SetText(
        fmt::format("Build.{}c.{}u{}", session.CLIENT_VERSION, Server::APP_VERSION, kEngineVersion));
    // Store info 2 and member 42 would put "(25042M)" after the name.
    m_UserInfo->SetText(fmt::format("{}({}50{}M)", GetString("LABEL_OPTION_USER", session.PLAYER_INFO->pl_name),
                                    session.STORE_INFO, member.mb_sid));
    m_AcccountLED->StartCheck();
}

void OptionWindow::OnGoogle() {
    LinkTo(Member().mb_google_id, eLoginType::Google);
}

void OptionWindow::OnFaceBook() {
    LinkTo(Member().mb_facebook_id, eLoginType::Facebook);
}

void OptionWindow::OnAppleID() {
    LinkTo(Member().mb_apple_id, eLoginType::Apple);
}

void OptionWindow::OnGameCenter() {
    LinkTo(GameCenterOrAppleId(), eLoginType::GameCenter);
}

void OptionWindow::LinkTo(const Text& strID, eLoginType type) {
    if (strID.IsEmpty()) return ExternalInterface_Link(type);
    MainScene::Instance().ShowMessageBox("#MSG_ALREADY_LINK");
}

void OptionWindow::ExternalInterface_Link(eLoginType type) {
    Log::Info("ExternalInterface_Link");
    const auto onAnswer = [this](const LoginObject& attempt) {
        Log::Info("ExternalInterface_Link_Result");
        if (!attempt.m_bSucess) return SignIn::ShowRefusal(attempt);
        StartLogin_Link(attempt);
        Log::Info("LoginResult:{}", attempt.m_strID);
    };
    // The callback captures this and the answer comes later, hence the WhileAlive wrapper.
    SignIn::AskHost(type, false, WhileAlive(onAnswer));
}

void OptionWindow::StartLogin_Link(const LoginObject& login) {
    Log::Info("ExternalInterface_Link_StartLogin");
    CLoginInfo request = login.ToRequest();
    // The link id is all that is added to the request made from the provider's login.
    request.m_strLinkID = Member().mb_sid;
    SendLogin_Link(request);
}

void OptionWindow::SendLogin_Link(const CLoginInfo& request) {
    Log::Info("ExternalInterface_Link_SendLogin");
    Send(&Server::Login, request, [this, request](const CLoginInfoResultData& reply) {
        // Reached only on success, so a refused link leaves the stored login alone. The request is
        // captured by value because its credentials are needed here, after the caller's copy is
        // gone.
        PreferLinkedProvider(request);
        if (reply.MEMBER_DATA) SessionData::Instance().MEMBER_DATA = reply.MEMBER_DATA;
        UpdateAccountSetting();
    });
}

void OptionWindow::OnChangeNickName() {
    OnCloseWindow();
    ChangeNickNameWindow& window = *MainScene::Instance().m_ChangeNickNameWindow;
    // The name is read when the delegate runs, not now, as the player has yet to type it.
    window.ShowChangeNickNameWindow([this, &window] { ChangeNickNameInfo(window.m_NickNameInput->Value()); });
}

void OptionWindow::ChangeNickNameInfo(const std::string& name) {
    CChangeNickNameInfo request;
    request.m_strNickName = name;
    const auto onRenamed = [](const CChangeNickNameInfoResultData& reply) {
        SessionData& session = SessionData::Instance();
        // The name comes from the reply, not from what was typed, and the lobby's label is set
        // from it too.
        session.PLAYER_INFO->pl_name = reply.pl_name;
        session.UpdateItem(reply.ITEM_RESULT);
        MainScene::Instance().SCENE_LOBBY->m_PlayerName->SetText(reply.pl_name);
    };
    Send(&Server::ChangeNickName, request, onRenamed).OnFailure([this](const CChangeNickNameInfoData& failure) {
        // After a refusal the rename starts over with the input window.
        ShowServerError(failure, [this] { OnChangeNickName(); });
    });
}

void OptionWindow::OnLogout() {
    MainScene::Instance().Confirm("#MSG_LOGOUT_CONFIRM", [] { MainScene::Instance().Logout(); });
}
