#include "battle/flow/BattleAds.h"

// TODO(startup): forward these to MobileADManager (ShowAdmobBanner, HideAdmobBanner, m_bLoadAdmob and not IsRemoveAD,
// ShowAdmobInter, IsShowPopupAD).

void BattleAds::ShowBanner() {}

void BattleAds::HideBanner() {}

bool BattleAds::HasBanner() {
    return false;
}

void BattleAds::ShowInterstitial() {}

bool BattleAds::IsShowingPopup() {
    return false;
}
