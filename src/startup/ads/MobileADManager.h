#pragma once

#include <memory>
#include <string>

#include "data/services/AdServices.h"
#include "engine/scene/Component.h"
#include "startup/ads/AdNetworks.h"

/// Keeps ads loaded, picks the network that shows one, and pauses the game while it is up.
class MobileADManager : public Component, public AdServices {
public:
    MobileADManager();
    static MobileADManager& Instance();

    /// Once the player's state has arrived.
    void InitAllAD();
    /// The player has bought a package that does away with ads.
    bool IsRemoveAD() const;
    /// A full-screen ad is up.
    bool IsShowPopupAD() const { return m_bShowPopupAD; }

    void ShowAdmobBanner();
    void HideAdmobBanner();
    /// An opportunity for an interstitial; only some are taken.
    void ShowAdmobInter();

    bool IsLoadedRewardAD(bool bInternalLimit) override;
    /// Runs `action` once a video has been watched to the end, or at once for a player without ads.
    void ShowRewardAds(Action action);

    void PauseGame(bool paused);

    /// A banner has loaded.
    bool m_bLoadAdmob = false;

private:
    using Loader = void (MobileADManager::*)();

    void Awake() override { Install(); }
    void OnApplicationPause(bool paused) override { PauseGame(paused); }

    void ReadAdIds();
    void Init();
    void LoadAdmobInter();
    void LoadAdmobReward();
    void LoadFacebookReward();
    void LoadFacebookInter();
    Routine RetryAdmobInterVideo();
    Routine RetryAdmobRewardBaedVideo();
    Routine RetryFacebookRewardBaedVideo();
    Routine RetryFacebookInterVideo();
    Routine Retry(const char* name, int* retries, const std::shared_ptr<Ad>* ad, Loader load);

    bool IsSecondMediumReady() const;
    void ShowSecondMedium();
    void ShowFacebookAds();
    void ShowNetworkC();
    void OnNetworkCFinished(AdNetworks::ShowResult result);
    void OnRewardEarned();
    void PayEarnedReward();
    void BeginPopup();
    void EndPopup();
    Routine ShowDelayedBanner();

    std::string m_strAppID;
    std::string m_strUnityAdsAppID;
    std::string m_strBannerID;
    std::string m_strInterID;
    std::string m_strAdmobReward;
    std::string m_strRewardID;
    std::string m_strFbReward;
    std::string m_strFbReward_High;
    std::string m_strFbInter;

    // Network A
    std::shared_ptr<Ad> m_hAdmobBannerView;
    std::shared_ptr<Ad> m_hAdmobInterstitial;
    std::shared_ptr<Ad> m_hAdmobRewarAD;
    bool m_bInitAdmob = false;
    bool m_bShowAdmobBanner = false;
    int m_nRetryAdmobRewardBaedVideo = 0;
    int m_nRetryAdmobInterVideo = 0;

    // Network B
    std::shared_ptr<Ad> m_hFacebookRewardAD;
    std::shared_ptr<Ad> m_hFacebookInterstitialAd;
    bool m_bIsLoadFacebookAds = false;
    bool m_bLoadFacebookInter = false;
    /// 0 while the better-paying placement is tried, 1 for the normal one.
    int m_nFacebookWaterFall = 0;
    int m_nRetryFacebookRewardBaedVideo = 0;
    int m_nRetryFacebookInterVideo = 0;

    Action m_RewardADCompleteDelegate;
    bool m_bAdmobRewardComplete = false;
    bool m_bShowPopupAD = false;
    /// Interstitial opportunities since one was last missed.
    int m_nAdmobCounter = 0;
    bool m_bIsPauseByADS = false;
    /// The banner was up when the game was last paused.
    bool m_bIsShowAdmob = false;
};
