#include <array>
#include <random>

#include "data/Settings.h"
#include "engine/core/Log.h"
#include "engine/crypto/Md5.h"
#include "protocol/Send.h"
#include "protocol/requests/AccountRequests.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "startup/account/LoginWindow.h"
#include "startup/account/SignIn.h"
#include "startup/account/StoredLogin.h"
#include "startup/bridge/ExternalInterface.h"
#include "startup/landing/LandingWindow.h"

namespace {

constexpr const char* kGuestMark = "#GUEST#";
constexpr size_t kGuestPasswordLength = 12;
constexpr unsigned kGuestSeedLimit = 1'000'000'000;
/// By the number of each `eLoginType`.
constexpr std::array kLoginTypeNames{"None", "Google", "GameCenter", "Facebook", "Guest", "Direct", "Apple"};

std::string MakeGuestPassword() {
    return Md5Hex(ToText(std::random_device()() % kGuestSeedLimit)).substr(0, kGuestPasswordLength);
}

void RememberOwnAccount(const Text& id, const Text& password) {
    LocalSettings_LoginInfo& stored = StoredLogin::Get();
    stored.m_strID = stored.m_strID_Guest = id;
    stored.m_strPW = stored.m_strPW_Guest = password;
}

/// The provider that was used last or, failing that, the device's own.
eLoginType ProviderToTry() {
    const int stored = Util::ToInt(StoredLogin::Get().m_LoginType.Str(), -1);
    const bool isKnown = HasIndex(kLoginTypeNames, stored);
    Util::StartupLog("Last Login Type: " + (isKnown ? std::string(kLoginTypeNames[stored]) : ToText(stored)));
    if (isKnown) return static_cast<eLoginType>(stored);
    if (ExternalInterface::Instance().IsEditor()) return eLoginType::None;
    return Settings::Instance().IsIOS() ? eLoginType::GameCenter : eLoginType::Google;
}

}  // namespace

void LandingWindow::TryAutoLogin(bool bAutoMode) {
    switch (ProviderToTry()) {
        case eLoginType::Google: return SendLoginToGoogle(bAutoMode);
        case eLoginType::GameCenter: return SendLoginToGameCenter(bAutoMode);
        case eLoginType::Facebook: return SendLoginToFacebook(bAutoMode);
        case eLoginType::Apple: return SendLoginToApple(bAutoMode);
        default: return ShowAllButton(true);
    }
}

void LandingWindow::SendLoginToGoogle(bool bAutoLogin) {
    const auto onAnswer = [this, bAutoLogin](const LoginObject& attempt) {
        Util::StartupLog(fmt::format("Login Result :{}", attempt.m_bSucess ? "SUCCESS" : "FAIL"));
        OnProviderAnswer(attempt, bAutoLogin || attempt.m_strErrorCode == LoginResult::kInProgress);
        if (attempt.m_bSucess) return;
        Log::Info("LoginError : {}", attempt.m_strErrorCode);
        StoredLogin::SaveSignedOut();
        Log::Info("Save Logout!");
    };
    SignIn::AskHost(eLoginType::Google, bAutoLogin, WhileAlive(onAnswer));
}

void LandingWindow::SendLoginToFacebook(bool bAutoLogin) {
    const auto onAnswer = [this, bAutoLogin](const LoginObject& attempt) { OnProviderAnswer(attempt, bAutoLogin); };
    SignIn::AskHost(eLoginType::Facebook, bAutoLogin, WhileAlive(onAnswer));
}

void LandingWindow::OnLoginGameCenter() {
    m_bLoginCompleteGameCenter = false;
    SendLoginToGameCenter(false);
}

// Game Center asks the player only once a run, so its answer, good or bad, is kept.
void LandingWindow::SendLoginToGameCenter(bool bAutoLogin) {
    if (const Shared<LoginObject> kept = SessionData::Instance().m_hGamcenterLoginObject) {
        return StartLogin(*kept, bAutoLogin);
    }
    if (!m_strGameCenterError.empty()) {
        MainScene::Instance().ShowMessageBox("#MSG_LOGIN_ERROR");
        return;
    }

    const auto onAnswer = [this, bAutoLogin](const LoginObject& attempt) {
        if (m_bLoginCompleteGameCenter) return;
        MainScene::Instance().ShowLoading(false);
        if (attempt.m_bSucess) {
            SessionData::Instance().m_hGamcenterLoginObject = MakeShared<LoginObject>(attempt);
        } else {
            m_strGameCenterError = attempt.m_StrErrorDesc;
        }
        OnProviderAnswer(attempt, bAutoLogin);
    };
    MainScene::Instance().ShowLoading(true);
    SignIn::AskHost(eLoginType::GameCenter, bAutoLogin, WhileAlive(onAnswer));
}

void LandingWindow::OnProviderAnswer(const LoginObject& attempt, bool automatic) {
    if (attempt.m_bSucess) {
        StartLogin(attempt, automatic);
        return Log::Info("LoginResult:{}", attempt.m_strID);
    }
    if (!automatic) SignIn::ShowRefusal(attempt);
    ShowAllButton(true);
}

void LandingWindow::OnLoginApple() {
    Log::Info("OnLoginApple");
    SendLoginToApple(false);
}

void LandingWindow::SendLoginToApple(bool bAutoLogin) {
    const LocalSettings_LoginInfo& stored = StoredLogin::Get();
    Log::Info("SendLoginToApple:{}/{}/***", bAutoLogin, stored.m_strLastAppleID);
    const bool isRemembered = !stored.m_strLastAppleID.IsEmpty() && !stored.m_strLastAppleToken.IsEmpty();
    if (bAutoLogin && isRemembered) return StartLoginWithApplePW();
    if (std::exchange(m_bLoginProcessIng, true)) return;

    SignInWithApple::Get().Login(WhileAlive([this, bAutoLogin](const SignInWithApple::Answer& answer) {
        m_bLoginProcessIng = false;
        SendAppleLoginInfo(answer, bAutoLogin);
    }));
}

void LandingWindow::SendAppleLoginInfo(const SignInWithApple::Answer& answer, bool bAutoLogin) {
    Log::Info("CredentialState : {}\ndisplayName : {}\nemail : {}\nidToken : ***\nuserId : {}", answer.credentialState,
              answer.displayName, answer.email, answer.userId);
    if (answer.userId.empty()) {
        ShowAllButton(true);
        return StoredLogin::SaveSignedOut();
    }
    StartLogin({.m_LoginType = eLoginType::Apple,
                .m_strID = answer.userId,
                .m_strToken = answer.idToken,
                .m_strNick = answer.displayName,
                .m_bSucess = true},
               bAutoLogin);
}

void LandingWindow::StartLoginWithApplePW() {
    LocalSettings_LoginInfo& stored = StoredLogin::Get();
    stored.m_strID = stored.m_strLastAppleID;
    StartLogin({.m_LoginType = eLoginType::Apple,
                .m_strID = stored.m_strLastAppleID,
                .m_strPass = stored.m_strLastAppleToken,
                .m_bSucess = true},
               true);
}

void LandingWindow::OnLoginGuest() {
    // A guest whose sign-in a bad disk spoilt could only be refused: the player may start afresh, once told so.
    if (StoredLogin::IsGuestSpoilt()) {
        Log::Warning("The guest sign-in kept on this device is spoilt");
        MainScene::Instance().Confirm(GetString("MSG_GUEST_SPOILT") + " " + GetString("MSG_CONTINUE"),
                                      [this] { JoinWithGuest(); });
        return;
    }
    MainScene::Instance().Confirm(GetString("MSG_LINK_WARN") + " " + GetString("MSG_CONTINUE"), [this] {
        const LocalSettings_LoginInfo& stored = StoredLogin::Get();
        if (stored.m_strGuestRegist != "Y") return JoinWithGuest();

        Log::Info("Login Guest!");
        StartLogin({.m_LoginType = eLoginType::Guest,
                    .m_strID = stored.m_strID_Guest,
                    .m_strPass = stored.m_strPW_Guest,
                    .m_bSucess = true},
                   false);
    });
}

void LandingWindow::JoinWithGuest() {
    Log::Info("Register Guest!");
    // An account that the device cannot remember would be lost at the next start; the failed save has said why.
    if (!SessionData::Instance().SaveLocalSetting()) return;
    const std::string password = MakeGuestPassword();
    const auto onRegistered = [this, password](const CRegisterInfoResultData& reply) {
        StoredLogin::KeepDeviceToken(reply.mb_id, reply.DEVICE_TOKEN);
        StartLogin({.m_LoginType = eLoginType::Guest, .m_strID = reply.mb_id, .m_strPass = password, .m_bSucess = true},
                   false);
        StoredLogin::Get().m_strGuestRegist = "Y";
        SessionData::Instance().SaveLocalSetting();
    };
    Send(&Server::Register, SignIn::Registration(kGuestMark, password, ""), onRegistered).While(this);
}

void LandingWindow::OnLoginDirect() {
    MainScene::Instance().SCENE_LOGIN->ShowLoginWindow([this](const LoginObject& login) { StartLogin(login, false); });
    HideWindow();
}

void LandingWindow::StartLogin(const LoginObject& login, bool bAutoLogin) {
    Util::StartupLog("StartLogin");
    if (!login.m_bSucess) return LoginFail(login);

    MainScene& scene = MainScene::Instance();
    if (scene.SCENE_LOGIN.IsVisible()) scene.SCENE_LOGIN->HideWindow();
    ShowLandingWindow(false);
    ShowAllButton(false);

    StoredLogin::Get().m_LoginType = ToText(login.m_LoginType);
    if (login.m_LoginType == eLoginType::Guest) RememberOwnAccount(login.m_strID, login.m_strPass);
    SendLogin(login.ToRequest(), bAutoLogin);
}

void LandingWindow::LoginFail(const LoginObject& login) {
    const std::string reason = login.m_StrErrorDesc.empty() ? "" : fmt::format("\n({})", login.m_StrErrorDesc);
    MainScene::Instance().ShowMessageBox(GetString("MSG_LOGIN_ERROR") + reason);
    ShowLandingWindow(false);
    ShowAllButton(true);
}

void LandingWindow::SendLogin(const CLoginInfo& request, bool bAutoLogin) {
    Util::StartupLog("SendLogin");
    Send(&Server::Login, request, [this, request](const CLoginInfoResultData& reply) { OnSignedIn(request, reply); })
        .While(this)
        .OnFailure([this, bAutoLogin](const CLoginInfoData& failure) {
            bAutoLogin ? TryAutoLogin(false) : ShowServerError(failure);
            ShowAllButton(true);
        });
}

void LandingWindow::OnSignedIn(const CLoginInfo& request, const CLoginInfoResultData& reply) {
    const Shared<CMemberData> member = reply.MEMBER_DATA;
    if (!member) {
        Log::Warning("The sign-in reply holds no member record");
        return LoginFail({});
    }

    LocalSettings_LoginInfo& stored = StoredLogin::Get();
    stored.m_LoginType = request.m_nLoginType;
    // Only now, so that a mistyped password cannot replace the guest account's.
    if (StoredLogin::Is(eLoginType::Direct)) RememberOwnAccount(request.m_strMemberID, request.m_strPassword);
    if (StoredLogin::Is(eLoginType::Apple) && !member->mb_passwd.IsEmpty()) {
        stored.m_strLastAppleID = member->mb_id;
        stored.m_strLastAppleToken = member->mb_passwd;
    }
    if (StoredLogin::Is(eLoginType::GameCenter)) m_bLoginCompleteGameCenter = true;
    StoredLogin::KeepDeviceToken(request.m_strMemberID, reply.DEVICE_TOKEN);

    SessionData& session = SessionData::Instance();
    session.SaveLocalSetting();
    session.MEMBER_DATA = member;
    GetPlayerInfo();
}
