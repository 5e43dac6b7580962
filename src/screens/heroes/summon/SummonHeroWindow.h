#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/window/CWindow.h"

class HeroItem_Simple;
class Label;
class SpriteAnimator;
class SummonBox;
class SummonCubeControl;
struct CHeroData;
struct CSummonHeroInfoResultData;

/// Where new heroes are summoned: they step through three doors and line up as cards.
class SummonHeroWindow : public CWindow {
public:
    using OnClose = std::function<void(SummonHeroWindow&)>;

    void ShowSummonHeroWindow(OnClose onClose);
    void ShowWindow() override;
    void OnCloseWindow() override;

    void OnSummonOne();
    void OnSummonTen();
    void OnSummonTicket();
    void OnSummonFree();
    void OnSummonAds();
    void OnOpenSummonCube();
    void OnShowRatio();

    void Bind(Binder& layout) override;

    Ref<SummonCubeControl> m_SummonCube;
    std::vector<Ref<HeroItem_Simple>> m_HeroItemList;
    Ref<Node> m_SummonOneButton;
    Ref<Node> m_SummonFreeButton;
    Ref<Node> m_SummonAdsButton;

private:
    enum class eSummonType { Normal = 0, Free = 1, Ads = 2 };

    void StartSummon(int count, const std::string& mode);
    void OnSummoned(const CSummonHeroInfoResultData& reply, int count);
    void CheckFreeButton();
    void CheckTicket();
    Routine UpdateFreeLabelProcess();

    // SummonHeroWindowReveal.cpp
    Routine SummonProcess(int count);
    void ClearStage();
    void OpenDoor(int door, const Shared<CHeroData>& hero);
    void ShowStandingHero(int card, const Shared<CHeroData>& hero, bool isNew);
    Routine DealCard(int card, int door);
    void ShowChampion(CHeroData& hero);
    void OnClickCard(const HeroItem_Simple& card);
    void HideEffects();

    Ref<SummonBox> m_SummonBox;
    Ref<Node> m_LastHeroEffect;
    /// Light gathers at the last door while it creaks open.
    Ref<Node> m_ChargeEffect;
    /// The creature waits on the roof of the gate until the last hero of a summon takes its place.
    Ref<Node> m_Host;
    Ref<SpriteAnimator> m_HostAnimator;
    Ref<Node> m_Champion;
    Ref<SpriteAnimator> m_ChampionAnimator;
    Ref<Label> m_ChampionName;
    Ref<Label> m_FreeTimeLabel;
    Ref<Label> m_Summon1PriceLabel;
    Ref<Label> m_Summon10PriceLabel;
    Ref<Node> m_RatioInfoBtn;
    Ref<Node> m_MoonStoneArea;
    Ref<Node> m_TicketCardArea;
    Ref<Label> m_TicketCountLabel;
    std::vector<Shared<CHeroData>> m_HeroList;
    OnClose OnCloseSummonHeroWindow;
};
