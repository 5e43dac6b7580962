/*
 * Decides whether an ad may be shown and which network shows it, and pauses the game while a
 * full-screen ad is up. Each full-screen ad starts with BeginPopup, and its reward, close or
 * result event leads back to EndPopup. Rewarded videos of networks A and B together form the
 * "second medium", which is weighed against network C by configured percentages. The action to run
 * for a reward waits in m_RewardADCompleteDelegate until the video's outcome arrives.
 */
#include "startup/ads/MobileADManager.h"

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "shell/AudioPlayer.h"
#include "shell/MainScene.h"
#include "startup/bridge/ExternalInterface.h"

REGISTER_COMPONENT(MobileADManager);

namespace {

constexpr const char* kPlacement = "rewardedVideo";
constexpr int kWholeShare = 100;

Ref<MobileADManager> instance;

int Configured(Text CConfigInfoResult_Data::* value) {
    // The fallback of -1 lies below the draws in FallsInShare, so a share that cannot be read
    // never wins.
    return Util::ToInt((*SessionData::Instance().CONFIG_DATA.*value).Str(), -1);
}

bool FallsInShare(int share) {
    return Util::GetRandomInt(0, kWholeShare) < share;
}

bool IsLoaded(const std::shared_ptr<Ad>& ad) {
    return ad && ad->IsLoaded();
}

bool IsOverDailyLimit() {
    const Shared<CVillageData> village = SessionData::Instance().GetVillageData();
    // A reset date before today's midnight means the count belongs to an earlier day, so it starts
    // again from 0 before it is compared.
    if (Util::ToLong(village->vl_circus_reset_date, 0) < TimeManager::GetMidnightTimestamp()) {
        village->vl_circus_reset_cnt = "0";
    }
    return Util::ToInt(village->vl_circus_reset_cnt, 0) > Configured(&CConfigInfoResult_Data::MAX_AD_CNT);
}

}  // namespace

MobileADManager::MobileADManager() {
    instance = this;
}

// Dereferences the pointer that the constructor sets, so the component must exist before the first
// call.
MobileADManager& MobileADManager::Instance() {
    return *instance;
}

bool MobileADManager::IsRemoveAD() const {
    const Shared<CPlayerSetting> settings = SessionData::Instance().PLAYER_SETTING_INFO;
    if (!settings) return false;
    for (const Text& package : {settings->ps_shop_package1_recv, settings->ps_shop_package2_recv,
                                settings->ps_shop_package3_recv, settings->ps_shop_package4_recv}) {
        // Packages count from 0 upwards, but ps_adfree only from 1: with all four packages at -1
        // and ps_adfree at 0, ads stay on.
        if (Util::ToInt(package, 0) >= 0) return true;
    }
    return Util::ToInt(settings->ps_adfree, 0) > 0;
}

void MobileADManager::ShowAdmobBanner() {
    // The flag is raised only for a player who gets ads. A second call stops here until
    // HideAdmobBanner lowers it.
    if (IsRemoveAD() || std::exchange(m_bShowAdmobBanner, true)) return;
    Log::Info("ShowAdmob");
    Init();
    m_hAdmobBannerView->Show();
}

void MobileADManager::HideAdmobBanner() {
    m_bShowAdmobBanner = false;
    if (m_hAdmobBannerView) m_hAdmobBannerView->Hide();
}

Routine MobileADManager::ShowDelayedBanner() {
    co_await Seconds(0.5f);
    ShowAdmobBanner();
}

void MobileADManager::ShowAdmobInter() {
    if (MainScene::Instance().IsTutorialStep() || IsRemoveAD() || ExternalInterface::Instance().IsEditor()) return;

    Log::Info("Try ShowAdmobInter");
    // With no interstitial ready at either network, this opportunity only starts a load at A. The
    // counter goes back to 0 so that the next opportunity with a loaded ad shows it at once.
    if (!IsLoaded(m_hAdmobInterstitial) && !m_bLoadFacebookInter) {
        LoadAdmobInter();
        m_nAdmobCounter = 0;
        return;
    }
    // With a ratio of 3, the counts 0, 3 and 6 show an ad and those between are passed over. The
    // lower bound of 1 keeps a ratio of 0 from dividing by zero.
    const int everyNth = std::max(1, Configured(&CConfigInfoResult_Data::ADMOB_INTER_RATIO));
    if (m_nAdmobCounter++ % everyNth != 0) return Log::Info("Ignore AdmobInter");

    Log::Info("ShowAdmobInter");
    BeginPopup();
    const bool isTurnOfB = FallsInShare(Configured(&CConfigInfoResult_Data::FBINTER_RATIO)) && m_bLoadFacebookInter;
    // At least one interstitial is loaded by now, so if A has none, B does. B's flag is lowered
    // before its ad is shown, and its next load event raises it again.
    if (!isTurnOfB && IsLoaded(m_hAdmobInterstitial)) return m_hAdmobInterstitial->Show();
    m_bLoadFacebookInter = false;
    m_hFacebookInterstitialAd->Show();
}

bool MobileADManager::IsLoadedRewardAD(bool bInternalLimit) {
    if (bInternalLimit && IsOverDailyLimit()) return false;
    return IsSecondMediumReady() || AdNetworks::Get().IsReady(kPlacement);
}

bool MobileADManager::IsSecondMediumReady() const {
    // Once network A has a rewarded slot, that slot alone decides; network B's flag counts only
    // while there is none.
    return m_hAdmobRewarAD ? m_hAdmobRewarAD->IsLoaded() : m_hFacebookRewardAD && m_bIsLoadFacebookAds;
}

void MobileADManager::ShowRewardAds(Action action) {
    if (IsRemoveAD()) return Invoke(action);

    m_RewardADCompleteDelegate = std::move(action);
    const bool secondReady = IsSecondMediumReady();
    const bool networkCReady = AdNetworks::Get().IsReady(kPlacement);
    const int shareOfC = Configured(&CConfigInfoResult_Data::UNITY_RATIO);
    // The draw takes place only when both sides are ready. Otherwise a share of 0 still shuts out
    // C, and a share of 100 the second medium, even if that one is the only one ready; then no
    // video starts and the action does not run.
    if (secondReady && networkCReady) {
        const bool isTurnOfC = FallsInShare(shareOfC) || ExternalInterface::Instance().IsEditor();
        isTurnOfC ? ShowNetworkC() : ShowSecondMedium();
    } else if (networkCReady && shareOfC != 0) {
        ShowNetworkC();
    } else if (secondReady && shareOfC != kWholeShare) {
        Log::Info("second only");
        ShowSecondMedium();
    } else {
        Log::Info("NO_FILL_RATIO_ADC");
    }
}

void MobileADManager::ShowSecondMedium() {
    const bool networkBReady = m_hFacebookRewardAD && m_bIsLoadFacebookAds;
    const bool isTurnOfB = FallsInShare(Configured(&CConfigInfoResult_Data::FBADS_RATIO)) && networkBReady;
    // Callers have checked IsSecondMediumReady, so when A has nothing loaded here, B has.
    if (isTurnOfB || !IsLoaded(m_hAdmobRewarAD)) return ShowFacebookAds();
    BeginPopup();
    m_hAdmobRewarAD->Show();
}

void MobileADManager::ShowFacebookAds() {
    Log::Info("ShowFacebookAds");
    BeginPopup();
    m_bIsLoadFacebookAds = false;
    m_hFacebookRewardAD->Show();
}

void MobileADManager::ShowNetworkC() {
    Log::Info("Showing {}", kPlacement);
    BeginPopup();
    AdNetworks::Get().Show(kPlacement,
                           WhileAlive([this](AdNetworks::ShowResult result) { OnNetworkCFinished(result); }));
}

// Network C reports the end and the outcome in one call, so the reward is paid here directly,
// without the flag that A and B need between their two events.
void MobileADManager::OnNetworkCFinished(AdNetworks::ShowResult result) {
    EndPopup();
    Time::SetScale(1);
    if (result == AdNetworks::ShowResult::Finished) return Invoke(m_RewardADCompleteDelegate);
    MainScene::Instance().ShowMessageBox(result == AdNetworks::ShowResult::Skipped ? "#MSG_AD_SKIP" : "#MSG_AD_ERROR");
}

void MobileADManager::OnRewardEarned() {
    EndPopup();
    // Only notes the reward; the action runs when the close event reaches PayEarnedReward.
    m_bAdmobRewardComplete = true;
}

void MobileADManager::PayEarnedReward() {
    // A video that was closed early sends no reward event, so the game is still paused.
    EndPopup();
    // Taking the flag down as it is read makes one reward event pay once.
    if (std::exchange(m_bAdmobRewardComplete, false)) Shielded([this] { Invoke(m_RewardADCompleteDelegate); });
}

void MobileADManager::BeginPopup() {
    // Must be set before PauseGame, which otherwise hides the banner and leaves sound and splash
    // alone.
    m_bShowPopupAD = true;
    PauseGame(true);
}

void MobileADManager::EndPopup() {
    PauseGame(false);
    m_bShowPopupAD = false;
}

void MobileADManager::PauseGame(bool paused) {
    MainScene& scene = MainScene::Instance();
    AudioPlayer& audio = AudioPlayer::Instance();
    if (paused) {
        // Has to be remembered before HideAdmobBanner clears the flag it is read from.
        m_bIsShowAdmob = m_bShowAdmobBanner;
        HideAdmobBanner();
        if (!m_bShowPopupAD) return;

        Log::Info("start pause!");
        m_bIsPauseByADS = true;
        scene.IsMiniGameMode() ? audio.ArrowGameBackground() : audio.MainBackground();
        audio.MusicOff();
        scene.ShowPauseSplash();
        return;
    }

    // Only a pause that an ad began is undone here; a return from the background without one just
    // brings the banner back.
    if (std::exchange(m_bIsPauseByADS, false)) {
        Log::Info("end pause!");
        Time::SetScale(1);
        audio.MusicOn();
        scene.HidePauseSplash();
    }
    // A watched video gets here twice, on reward and on close. The second delayed banner then
    // finds the flag in ShowAdmobBanner already up and does nothing.
    if (m_bIsShowAdmob && m_bInitAdmob) StartRoutine(&MobileADManager::ShowDelayedBanner);
}
