#pragma once

#include "shell/window/CWindow.h"

class Label;
class SpriteAnimator;

/// The gold mine: one free dig a day, and richer ones for moonstones.
class GoldMineWindow : public CWindow {
public:
    /// After a dig, `redraw` runs if `screen` is visible. Only the screen that asked last is redrawn.
    static void SetChangeDelegate(CWindow& screen, Action redraw);

    void ShowGoldMineWindow();
    void UpdatePrice();
    void OnBuyGold();

    void Bind(Binder& layout) override;

private:
    void Sleep();
    void Work();
    void ShowGoldEffect();

    static inline Action m_ChangeDelegate;

    Ref<Label> m_TitleLabel;
    Ref<Label> m_CoinLabel;
    Ref<Label> m_CashPriceLabel;
    Ref<Label> m_CurrentCoinLabel;
    Ref<Label> m_ResetTimeLabel;
    Ref<Node> m_PriceArea;
    Ref<Node> m_FreeArea;
    Ref<SpriteAnimator> m_WagonAnimator;
    Ref<Node> m_SleepMakr;
    Ref<Node> m_GoldEffectArea;
};
