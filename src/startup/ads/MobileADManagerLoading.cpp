/*
 * Creates the ad slots and keeps them filled. InitAllAD reads the ad ids first, because the slots
 * are created with them, then sets up the networks and starts the first loads. Each load function
 * puts a new ad in its slot, and the events of that ad drive what follows: closing it loads the
 * next one, and a failure leads to a Retry routine that waits and calls the load function again.
 * The flags raised by network B's load events are what the showing code checks before it picks
 * that network.
 */
#include "data/SessionData.h"
#include "data/Settings.h"
#include "engine/core/Log.h"
#include "startup/ads/MobileADManager.h"
#include "startup/bridge/ExternalInterface.h"

namespace {

using Network = AdNetworks::Network;

constexpr int kMaxRetries = 6;
constexpr float kRetrySeconds = 60;

const CConfigInfoResult_Data& Config() {
    return *SessionData::Instance().CONFIG_DATA;
}

// The configured id wins. If it is empty, the setting is looked up under the "ads." prefix, so
// "a_banner" reads "ads.a_banner".
std::string AdId(const Text& configured, const std::string& setting) {
    if (!configured.IsEmpty()) return configured;
    const std::string& builtIn = Settings::Instance().Named("ads." + setting);
    Log::Info("invalid ad config! {}", builtIn);
    return builtIn;
}

}  // namespace

void MobileADManager::InitAllAD() {
    ReadAdIds();
    Init();
    // Init has created the banner by now; it stays hidden until ShowAdmobBanner asks for it.
    HideAdmobBanner();
    if (ExternalInterface::Instance().IsEditor()) {
        m_bIsLoadFacebookAds = true;
    } else {
        AdNetworks::Get().Initialize(Network::B, "");
        LoadFacebookReward();
        LoadFacebookInter();
    }
    Log::Info("Init All AD!");
}

void MobileADManager::ReadAdIds() {
    const CConfigInfoResult_Data& config = Config();
    m_strAppID = AdId(config.m_strAppID, "a_app");
    m_strBannerID = AdId(config.m_strBannerID, "a_banner");
    m_strInterID = AdId(config.m_strInterID, "a_interstitial");
    m_strAdmobReward = AdId(config.m_strAdmobReward, "a_rewarded");
    m_strRewardID = AdId(config.m_strRewardID, "a_rewarded");
    m_strFbReward = AdId(config.m_strFbReward, "b_rewarded");
    m_strFbReward_High = AdId(config.m_strFbReward_High, "b_rewarded_high");
    m_strFbInter = AdId(config.m_strFbInter, "b_interstitial");
    m_strUnityAdsAppID = AdId(config.m_strUnityAdsAppID, "c_app");
}

void MobileADManager::Init() {
    // Both InitAllAD and ShowAdmobBanner call this, and only the first call does the work.
    // PauseGame reads the same flag before it brings a banner back.
    if (std::exchange(m_bInitAdmob, true)) return;

    AdNetworks& networks = AdNetworks::Get();
    networks.Initialize(Network::A, m_strAppID);
    Log::Info("ADS Init...");
    networks.Initialize(Network::C, m_strUnityAdsAppID);

    // Any value other than "normal", an empty one included, gives the smart banner.
    const Ad::Format size = Config().BANNER_TYPE == "normal" ? Ad::Format::Banner : Ad::Format::SmartBanner;
    m_hAdmobBannerView =
        networks.Create(Network::A, size, m_strBannerID, {.m_OnLoaded = WhileAlive([this] { m_bLoadAdmob = true; })});
    // A player without ads still gets the slot, only with nothing loaded into it, so code that
    // uses the pointer after Init finds an object.
    if (!IsRemoveAD()) m_hAdmobBannerView->Load();
    LoadAdmobInter();
    LoadAdmobReward();
}

void MobileADManager::LoadAdmobInter() {
    Ad::Events events;
    events.m_OnFailed =
        WhileAlive([this](const std::string&) { StartRoutine(&MobileADManager::RetryAdmobInterVideo); });
    events.m_OnClosed = WhileAlive([this] {
        Log::Info("HandleOnInterAdClosed");
        EndPopup();
        LoadAdmobInter();
    });
    m_hAdmobInterstitial = AdNetworks::Get().Create(Network::A, Ad::Format::Interstitial, m_strInterID, events);
    if (!IsRemoveAD()) m_hAdmobInterstitial->Load();
}

void MobileADManager::LoadAdmobReward() {
    // With any other value network A gets no rewarded slot, and IsSecondMediumReady then goes by
    // network B.
    if (Config().SECOND_MEDIA != "admob") return;

    Ad::Events events;
    events.m_OnFailed = WhileAlive([this](const std::string& message) {
        Log::Info("Filed Loading Ad : {}", message);
        StartRoutine(&MobileADManager::RetryAdmobRewardBaedVideo);
    });
    events.m_OnRewarded = WhileAlive([this] { OnRewardEarned(); });
    // The reward event comes before the close, so the flag it set is ready for PayEarnedReward.
    // The next video is loaded only after that.
    events.m_OnClosed = WhileAlive([this] {
        PayEarnedReward();
        LoadAdmobReward();
    });
    m_hAdmobRewarAD = AdNetworks::Get().Create(Network::A, Ad::Format::Rewarded, m_strAdmobReward, events);
    m_hAdmobRewarAD->Load();
}

void MobileADManager::LoadFacebookReward() {
    // A share of 0 or less creates no slot. The pointer stays null, which is why the showing code
    // tests it together with the loaded flag.
    if (Util::ToInt(Config().FBADS_RATIO, 0) <= 0) return;

    Ad::Events events;
    events.m_OnLoaded = WhileAlive([this] {
        m_bIsLoadFacebookAds = true;
        m_nFacebookWaterFall = 0;
    });
    events.m_OnFailed = WhileAlive([this](const std::string& message) {
        // The better-paying placement is tried first. If it fails, the step goes from 0 to 1 and
        // the normal one is requested at once; if that fails too, the retry a minute later asks
        // for the normal one again. A successful load sets the step back to 0, so the next video
        // starts at the top. With equal ids the second request would be the same, so it is
        // skipped.
        if (m_nFacebookWaterFall == 0 && m_strFbReward_High != m_strFbReward) {
            m_nFacebookWaterFall = 1;
            return LoadFacebookReward();
        }
        Log::Info("{}", message);
        StartRoutine(&MobileADManager::RetryFacebookRewardBaedVideo);
    });
    events.m_OnRewarded = WhileAlive([this] {
        Log::Info("RewardedVideo ad complete.");
        OnRewardEarned();
    });
    events.m_OnClosed = WhileAlive([this] {
        Log::Info("Rewarded video ad did close.");
        PayEarnedReward();
        LoadFacebookReward();
    });
    const std::string& placement = m_nFacebookWaterFall == 0 ? m_strFbReward_High : m_strFbReward;
    m_hFacebookRewardAD = AdNetworks::Get().Create(Network::B, Ad::Format::Rewarded, placement, events);
    m_hFacebookRewardAD->Load();
}

void MobileADManager::LoadFacebookInter() {
    if (Util::ToInt(Config().FBINTER_RATIO, 0) <= 0) return;

    Ad::Events events;
    // ShowAdmobInter relies on this flag instead of asking the ad, and lowers it when it uses the
    // ad up.
    events.m_OnLoaded = WhileAlive([this] { m_bLoadFacebookInter = true; });
    events.m_OnFailed =
        WhileAlive([this](const std::string&) { StartRoutine(&MobileADManager::RetryFacebookInterVideo); });
    events.m_OnClosed = WhileAlive([this] {
        LoadFacebookInter();
        EndPopup();
    });
    m_hFacebookInterstitialAd = AdNetworks::Get().Create(Network::B, Ad::Format::Interstitial, m_strFbInter, events);
    m_hFacebookInterstitialAd->Load();
}

// Hands over the addresses of the slot and its counter, so that the shared routine works on the
// members themselves and each kind of ad has its own limit.
Routine MobileADManager::RetryAdmobInterVideo() {
    return Retry("RetryAdmobInterVideo", &m_nRetryAdmobInterVideo, &m_hAdmobInterstitial,
                 &MobileADManager::LoadAdmobInter);
}

Routine MobileADManager::RetryAdmobRewardBaedVideo() {
    return Retry("RetryAdmobRewardBaedVideo", &m_nRetryAdmobRewardBaedVideo, &m_hAdmobRewarAD,
                 &MobileADManager::LoadAdmobReward);
}

Routine MobileADManager::RetryFacebookRewardBaedVideo() {
    return Retry("RetryFacebookRewardBaedVideo", &m_nRetryFacebookRewardBaedVideo, &m_hFacebookRewardAD,
                 &MobileADManager::LoadFacebookReward);
}

Routine MobileADManager::RetryFacebookInterVideo() {
    return Retry("RetryFacebookInterVideo", &m_nRetryFacebookInterVideo, &m_hFacebookInterstitialAd,
                 &MobileADManager::LoadFacebookInter);
}

Routine MobileADManager::Retry(const char* name, int* retries, const std::shared_ptr<Ad>* ad, Loader load) {
    // Counts 0 to 5 go ahead and 6 stops. The count rises before the wait, so routines that
    // overlap for one slot share the limit. After that, network A's interstitial can still be
    // loaded by ShowAdmobInter.
    if (*retries >= kMaxRetries) co_return;
    ++*retries;
    Log::Info("{}", name);
    co_await Seconds(kRetrySeconds);
    // The slot is read only after the wait, so this looks at the ad it holds by then, which may
    // not be the one that failed. If another load has filled it meanwhile, it is left alone.
    if (!(*ad)->IsLoaded()) (this->*load)();
}
