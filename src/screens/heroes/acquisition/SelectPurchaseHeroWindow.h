#pragma once

#include <functional>
#include <vector>

#include "shell/window/CWindow.h"

class Label;
class SkillLabelObject;
class Sprite;
struct HeroCode;

/// Lets the buyer of a hero pack choose its leader.
class SelectPurchaseHeroWindow : public CWindow {
public:
    using OnReserved = std::function<void(int heroCode)>;

    /// `onReserved` runs once the server has noted the choice, and is what starts the purchase.
    void SelectSelectPurchaseHeroWindow(OnReserved onReserved, bool ur);
    void OnNextHero() { TurnPage(1); }
    void OnPrevHero() { TurnPage(-1); }
    void OnSkillTouch(SkillLabelObject& line);
    void OnOK() { ReservePurchaseHeroInfo(); }

    void Bind(Binder& layout) override;

private:
    void TurnPage(int step);
    void UpdateHero();
    void ReservePurchaseHeroInfo();

    Ref<Sprite> m_HeroSprite;
    Ref<Sprite> m_FrameBack;
    Ref<Sprite> m_FrameFront;
    Ref<Label> m_HeroLabel;
    std::vector<Ref<SkillLabelObject>> m_SkillLabelList;
    Ref<Label> m_SkillDesc;

    OnReserved m_hDelegate;
    std::vector<Shared<HeroCode>> m_hHeroList;
    bool m_bUR = false;
    int m_nHeroIdx = 0;
};
