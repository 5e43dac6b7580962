/*
 * Declares one window whose handlers fall into three groups: switches that save to the local
 * settings, buttons that open pages or other windows, and account actions that go through the
 * native host and the server. They work on data held by the session and the scene, so the window
 * itself keeps little beyond its controls, the caller's delegate and a tap counter.
 */
#pragma once

#include <string>

#include "shell/window/CWindow.h"
#include "startup/account/eLoginType.h"

class Label;
class LEDBox;
class SimpleToggleButton;
class Sprite;
class Toggle;
struct CLoginInfo;
struct LoginObject;

/// The device's options, and everything about the account: links, name, language, help and log-out.
class OptionWindow : public CWindow {
public:
    void ShowOptionWindow(Action hDelegate);
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    // ---- Options

    void ShowSwitches();
    void OnPushSwitched(bool on);
    static void SendPushState(const std::string& strMode);
    void OnShowNightPushHelp();
    void OnFps20() { ChooseFrameRate(20); }
    void OnFps40() { ChooseFrameRate(40); }
    void OnFps60() { ChooseFrameRate(60); }
    void ChooseFrameRate(int rate);
    // Sets the three toggles only; it neither saves nor applies the rate.
    void TickFrameRate(int rate);
    void OnChangeLanguage();

    // ---- Pages and other windows

    void OnHelp();
    void OnCommunity();
    void OnWebCode();
    void OnShowTerms();
    void OnIOSPage();
    void OnShowCredit();
    void OnInputCode();
    void OnUnlockReview();

    // ---- The account

    void UpdateAccountSetting();
    void OnGoogle();
    void OnFaceBook();
    void OnAppleID();
    void OnGameCenter();
    // Starts a link only while strID is empty; a filled one means that the account already has
    // this provider.
    void LinkTo(const Text& strID, eLoginType type);
    void ExternalInterface_Link(eLoginType type);
    void StartLogin_Link(const LoginObject& login);
    void SendLogin_Link(const CLoginInfo& request);
    void OnChangeNickName();
    void ChangeNickNameInfo(const std::string& name);
    void OnLogout();

    Ref<SimpleToggleButton> m_Music;
    Ref<SimpleToggleButton> m_EffectSound;
    /// Its third state is the night mode.
    Ref<SimpleToggleButton> m_Push;
    Ref<SimpleToggleButton> m_Zoom;
    Ref<Toggle> m_FpsToggle20;
    Ref<Toggle> m_FpsToggle40;
    Ref<Toggle> m_FpsToggle60;
    Ref<Label> m_Language;

    Ref<Sprite> m_GoogleButton;
    Ref<Sprite> m_GameCenterButton;
    Ref<Sprite> m_FacebookButton;
    Ref<Label> m_GoogleLabel;
    Ref<Label> m_GameCenterLabel;
    Ref<Label> m_FacebookLabel;
    // Active only off Android, and while neither a Game Center nor an Apple id is linked.
    Ref<Node> m_AppleButton;
    Ref<LEDBox> m_AcccountLED;
    Ref<Label> m_UserInfo;
    Ref<Label> m_VersionLabel;

    Ref<Node> m_CodeButton;
    Ref<Node> m_StoreButton;
    Ref<Node> m_CodeWebButton;

    // Run by OnCloseWindow, not when the window is merely hidden.
    Action m_hDelegate;
    int UNLOCK_CNT = 0;
};
