#pragma once

/// The advertisements around a battle: a banner during auto play, and a full-screen one after an arena.
namespace BattleAds {

void ShowBanner();
void HideBanner();
/// A banner is loaded, and the player has not paid to be rid of it.
bool HasBanner();
void ShowInterstitial();
bool IsShowingPopup();

}  // namespace BattleAds
