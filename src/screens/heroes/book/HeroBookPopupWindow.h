/*
 * Declares the detail popup, which keeps its entry and close callback from one showing to the next
 * call that replaces them.
 */
#pragma once

#include "shell/window/CWindow.h"

class Label;
class Sprite;
struct CRecvHeroBookRewardInfoResultData;
struct HeroCode;

/// One entry of the hero book, with the reward for collecting it.
class HeroBookPopupWindow : public CWindow {
public:
    void ShowHeroBookPopupWindow(const Shared<HeroCode>& entry, Action onClose);
    void OnRecvReward();
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    void OnRewarded(const CRecvHeroBookRewardInfoResultData& reply);

    Ref<Sprite> m_HeroSprite;
    Ref<Label> m_HeroName;
    Ref<Label> m_HeroDesc;
    Ref<Label> m_CoinReward;
    Ref<Label> m_CashReward;
    Ref<Label> m_RewardTitle;
    Ref<Sprite> m_RecvBtn;
    Ref<Label> m_RecvBtnLabel;
    Ref<Node> m_LED;
    Action m_hDelegate;
    // Shared with the list's entry and not a copy; the reward request takes its hero code and
    // costume from here.
    Shared<HeroCode> m_hHeroCode;
};
