#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "startup/account/LoginObject.h"
#include "startup/bridge/SignInWithApple.h"
#include "startup/bridge/ePushType.h"

class LanguageWindow;
enum class LanguageType;
struct CLoginInfoResultData;
struct CPlayerInfoInfoResultData;
struct InitResult;

/// The title screen, and the chain of steps from the server's configuration through sign-in to the lobby or the intro.
class LandingWindow : public Component {
public:
    /// `bInit` starts the chain.
    void ShowLandingWindow(bool bInit);
    /// The sign-in buttons, or else the "please wait" label.
    void ShowAllButton(bool bShow);
    void HideWindow() { SetActive(false); }

    /// Signs in again with the provider that was used last.
    void TryAutoLogin(bool bAutoMode);
    void OnLoginGoogle() { SendLoginToGoogle(false); }
    void OnLoginFacebook() { SendLoginToFacebook(false); }
    void OnLoginGameCenter();
    void OnLoginApple();
    void OnLoginGuest();
    void OnLoginDirect();

    void Bind(Binder& layout) override;

private:
    // ---- The chain, in order

    void LoadConfig(Action next);
    void LoadTextAsset(Action next);
    void StartUpWithLanguageSelelect();
    void OnLanguageChosen(const LanguageWindow& window, LanguageType detected);
    void StartUpWithTerms(Action next);
    void OnStartGame();
    void InitExternalInterface();
    static void InitNotifyChannel(const std::string& strType, const std::string& strText);
    static void InitNotifyChannel(ePushType hType, const std::string& strText);
    static void ListenToHost();
    void OnHostReady(const InitResult& host);
    void GetPlayerInfo();
    void EnterGame(const CPlayerInfoInfoResultData& state);
    static void ShowIntro();
    Routine HideDelayedProcess();

    // ---- Signing in

    void SendLoginToGoogle(bool bAutoLogin);
    void SendLoginToFacebook(bool bAutoLogin);
    void SendLoginToGameCenter(bool bAutoLogin);
    void OnProviderAnswer(const LoginObject& attempt, bool automatic);
    void SendLoginToApple(bool bAutoLogin);
    void SendAppleLoginInfo(const SignInWithApple::Answer& answer, bool bAutoLogin);
    void StartLoginWithApplePW();
    void JoinWithGuest();
    void StartLogin(const LoginObject& login, bool bAutoLogin);
    void LoginFail(const LoginObject& login);
    void SendLogin(const CLoginInfo& request, bool bAutoLogin);
    void OnSignedIn(const CLoginInfo& request, const CLoginInfoResultData& reply);

    // ---- For developers

    void OnMnager();

    Ref<Node> m_LoginButton_Google;
    Ref<Node> m_LoginButton_Facebook;
    Ref<Node> m_LoginButton_Guest;
    Ref<Node> m_GuestArea;
    Ref<Node> m_AdminArea;
    Ref<Node> m_MessageLabel;

    /// Taps on the hidden spot that opens the options.
    int m_nCnt = 0;
    /// Game Center may answer more than once; once the server has accepted an answer, the rest are dropped.
    bool m_bLoginCompleteGameCenter = false;
    std::string m_strGameCenterError;
    /// Apple's sheet is open.
    bool m_bLoginProcessIng = false;
};
