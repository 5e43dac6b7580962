#pragma once

#include "shell/window/CWindow.h"

class Sprite;
class SpriteAnimator;

/// Blocks touches while a request is under way, and shows a spinner if it takes long, or the enchanting hammer.
class LoadingSplash : public CWindow {
public:
    void ShowLoading(float delay);
    /// `onStruck` runs after the third strike and after each later one, until the overlay is hidden.
    void ShowEnchantHammer(Action onStruck);
    void Hide();
    bool IsVisibleSplash() const { return m_bShowState; }
    /// The request has taken long enough for the overlay to say that it is loading, or for the hammer to strike on
    /// past its three blows.
    bool IsShowingPanel() const;

    void Bind(Binder& layout) override;

    Ref<Node> m_EnchantWindow;

private:
    void Block();
    void OnStrike();
    void OnStrikeFaded();
    Routine ShowAfter(float delay);

    Ref<Node> m_Blocker;
    Ref<Sprite> m_Background;
    Ref<Node> m_LoadingWindow;
    Ref<SpriteAnimator> m_Hammer;
    Ref<SpriteAnimator> m_HammerEffect;

    bool m_bShowState = false;
    int m_nStrikes = 0;
    Action m_OnStruck;
};
