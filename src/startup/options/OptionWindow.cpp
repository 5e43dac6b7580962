/*
 * Loads the saved options into the window's controls and writes each change back to the local
 * settings. ShowOptionWindow refills everything from the session each time, ending with the
 * account part. Changes to music, effects, push and frame rate are saved first and then passed on
 * to the audio player, the native host or the frame-rate setter. The remaining handlers lead to
 * pages or other windows; some close this window, which runs the caller's delegate, and
 * OnInputCode only hides it.
 */
#include "startup/options/OptionWindow.h"

#include "data/Settings.h"
#include "data/tables/rows/LanguageCode.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/AudioPlayer.h"
#include "shell/badges/LEDBox.h"
#include "shell/widgets/SimpleToggleButton.h"
#include "startup/ads/MobileADManager.h"
#include "startup/bridge/ExternalInterface.h"
#include "startup/landing/LanguageWindow.h"
#include "startup/landing/RestartGame.h"
#include "startup/landing/TermsWindow.h"
#include "startup/options/CreditWindow.h"
#include "startup/options/InputCodeWindow.h"
#include "startup/support/ICGM.h"

REGISTER_COMPONENT(OptionWindow);

namespace {

// A store that is reviewing the game allows no coupons in it.
constexpr int kReviewWithoutCoupons = 1;
constexpr int kReviewWithWebCoupons = 2;
constexpr int kTapsToUnlockReview = 21;

using Option = Text LocalSettings_Option::*;

// The member pointer picks the field, so one function serves all the switches: with
// &LocalSettings_Option::m_Music and false it stores "OFF" in m_Music and saves the local
// settings.
void SaveOption(Option option, bool on) {
    SessionData& session = SessionData::Instance();
    *session.GetLocalSettingOption().*option = on ? "ON" : "OFF";
    session.SaveLocalSetting();
}

void OpenGateway(const std::string& page) {
    SessionData::Instance().OpenUrlWithSession(Settings::Instance().WebPage("/gateway.dev?page=" + page));
}

}  // namespace

void OptionWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_Music, m_EffectSound, m_Push, m_Zoom, m_FpsToggle20, m_FpsToggle40, m_FpsToggle60, m_Language,
                m_GoogleButton, m_GameCenterButton, m_FacebookButton, m_GoogleLabel, m_GameCenterLabel, m_FacebookLabel,
                m_AppleButton, m_AcccountLED, m_UserInfo, m_VersionLabel, m_CodeButton, m_StoreButton, m_CodeWebButton);
    BIND_ACTIONS(layout, OnShowNightPushHelp, OnFps20, OnFps40, OnFps60, OnChangeLanguage, OnHelp, OnCommunity,
                 OnWebCode, OnShowTerms, OnIOSPage, OnShowCredit, OnInputCode, OnUnlockReview, OnGoogle, OnFaceBook,
                 OnAppleID, OnGameCenter, OnChangeNickName, OnLogout);
}

void OptionWindow::ShowOptionWindow(Action hDelegate) {
    m_hDelegate = std::move(hDelegate);
    ShowSwitches();

    SessionData& session = SessionData::Instance();
    // Exactly one of the three buttons ends up active: 1 gives the store button, 2 the web code
    // button, and every other value, 0 included, the code button.
    const int review = Util::ToInt(session.CONFIG_DATA->REVIEW_MODE, 0);
    m_StoreButton->SetActive(review == kReviewWithoutCoupons);
    m_CodeWebButton->SetActive(review == kReviewWithWebCoupons);
    m_CodeButton->SetActive(review != kReviewWithoutCoupons && review != kReviewWithWebCoupons);

    MainScene& scene = MainScene::Instance();
    const Shared<LanguageCode> language = scene.GetLanguageCode(session.GetLanguageType());
    m_Language->SetText(language ? language->lg_string : "-");
    TickFrameRate(scene.SetDefaultTargetFrameRate());

    ShowWindow();
    UpdateAccountSetting();
}

void OptionWindow::OnCloseWindow() {
    Invoke(m_hDelegate);
    CWindow::OnCloseWindow();
}

void OptionWindow::ShowSwitches() {
    // Comparing with "OFF" makes an option that holds no value yet count as on.
    const LocalSettings_Option options = *SessionData::Instance().GetLocalSettingOption();
    m_Music->SetToggleState(options.m_Music != "OFF", [](bool on) {
        SaveOption(&LocalSettings_Option::m_Music, on);
        AudioPlayer::Instance().SetMusicVolume_Mute(!on);
    });
    m_EffectSound->SetToggleState(options.m_EffectSound != "OFF", [](bool on) {
        SaveOption(&LocalSettings_Option::m_EffectSound, on);
        AudioPlayer::Instance().SetSoundEffect_Mute(!on);
    });
    m_Zoom->SetToggleState(options.m_ZOOM != "OFF", [](bool on) { SaveOption(&LocalSettings_Option::m_ZOOM, on); });

    const bool push = options.m_Push != "OFF";
    // Night mode is compared with "ON" instead, so it stays off until chosen, and it shows only
    // while push itself is on.
    m_Push->SetToggleState(push, [this](bool on) { OnPushSwitched(on); }, push && options.m_PushNightMode == "ON");
}

void OptionWindow::OnPushSwitched(bool on) {
    SaveOption(&LocalSettings_Option::m_Push, on);
    // The night state is read from the control, as the callback passes only on or off.
    SaveOption(&LocalSettings_Option::m_PushNightMode, m_Push->m_bThreeState);
    // Switching off first makes the host drop what it has scheduled for the night.
    if (m_Push->m_bThreeState) SendPushState("OFF");
    // Choosing night mode thus sends "OFF" and then "ON"; plain push sends "ON" alone.
    SendPushState(on ? "ON" : "OFF");
}

void OptionWindow::SendPushState(const std::string& strMode) {
    ExternalInterface::Instance().SimpleCommand({"PUSH", strMode, NameOf(SessionData::Instance().GetLanguageType())});
}

void OptionWindow::OnShowNightPushHelp() {
    MainScene::Instance().ShowMessageBox("#MSG_NIGHT_PUSH");
}

void OptionWindow::ChooseFrameRate(int rate) {
    SessionData& session = SessionData::Instance();
    // The chosen rate is stored and ticked as it is; only the applied one can differ. On iOS, 40
    // is saved and shown while 30 is set.
    session.LOCAL_SETTING->TARGET_FRAME = ToText(rate);
    session.SaveLocalSetting();
    // An iPhone's rate must divide its screen's 60.
    SessionData::SetTARGET_FRAME_RATE(rate == 40 && Settings::Instance().IsIOS() ? 30 : rate);
    TickFrameRate(rate);
}

void OptionWindow::TickFrameRate(int rate) {
    // A rate other than these three leaves all the toggles unticked.
    m_FpsToggle20->SetOn(rate == 20);
    m_FpsToggle40->SetOn(rate == 40);
    m_FpsToggle60->SetOn(rate == 60);
}

void OptionWindow::OnChangeLanguage() {
    // Closed first, so the delegate has run before the language window appears. The callback below
    // uses nothing of this window.
    OnCloseWindow();
    const auto onClose = [](LanguageWindow& window) {
        SessionData& session = SessionData::Instance();
        // Leaving without a choice, or picking the current language, must not restart the game.
        if (!window.HasSelection() || window.m_SelectedLanguageType == session.GetLanguageType()) return;
        MobileADManager::Instance().HideAdmobBanner();
        // The choice has to be saved before the restart, so that the new start can find it.
        session.LOCAL_LANGUAGE->LANGUAGE = window.m_SelectedLanguageType;
        session.SaveLanguage();
        RestartGame();
    };
    MainScene::Instance().m_LanguageWindow->ShowLanguageWindow(onClose, true);
}

void OptionWindow::OnHelp() {
    const Settings& settings = Settings::Instance();
    SessionData& session = SessionData::Instance();
    const ICGM hICGM{
        .cpid = settings.m_strHelpDeskCompanyId,
        .serviceid = settings.m_strHelpDeskServiceId,
        .userid = session.PLAYER_INFO->mb_sid,
        .playerid = session.PLAYER_INFO->pl_sid,
        .serverid = "1",
        .servername = "MainServer",
        .appversion = Server::APP_VERSION,
        .storesid = ICGM::StoreSid(),
        .username = session.MEMBER_DATA->mb_name,
        .playername = session.PLAYER_INFO->pl_name,
        .lang = NameOf(session.GetLanguageType()),
        .time = session.CMS_ENCRYPT_TIME,
        .encryptkey = session.CMS_ENCRYPT_KEY,
    };
    hICGM.OpenURL();
}

void OptionWindow::OnCommunity() {
    OpenGateway("community");
}

void OptionWindow::OnWebCode() {
    OpenGateway("code");
}

void OptionWindow::OnShowTerms() {
    TermsWindow::OpenLegalPage("term");
}

void OptionWindow::OnIOSPage() {
    SessionData::Instance().GoUpdatePage();
}

void OptionWindow::OnShowCredit() {
    MainScene::Instance().m_CreditWindow->ShowCreditWindow();
    OnCloseWindow();
}

void OptionWindow::OnInputCode() {
    // Only hidden, so the delegate does not run; closing the code window shows this one again,
    // without refilling its controls.
    HideWindow();
    MainScene::Instance().m_InputCodeWindow->ShowInputCodeWindow([this] { ShowWindow(); });
}

void OptionWindow::OnUnlockReview() {
    // The counter belongs to the window object and is not cleared on closing. Calls 1 to 20 only
    // count; call 21 resets it to 0 and restarts.
    if (++UNLOCK_CNT < kTapsToUnlockReview) return;
    UNLOCK_CNT = 0;
    RestartOutOfReview();
}
