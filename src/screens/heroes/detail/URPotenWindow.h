#pragma once

#include <functional>

#include "shell/window/CWindow.h"

class Label;
class PotenProgressBar;
class Sprite;
struct CHeroData;

/// Raises a leader's potential with its orbs, a step at a time.
class URPotenWindow : public CWindow {
public:
    /// Reads `m_hWindowResult`, which is `OK` once a step has been bought.
    using OnClose = std::function<void(URPotenWindow&)>;

    void ShowURPotenWindow(const Shared<CHeroData>& hero, OnClose onClose);
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    void UpdateData();
    void OnEnchantPoten();

    Ref<Label> m_OrbName;
    Ref<Label> m_OrbCount;
    Ref<Sprite> m_OrbSprite;
    Ref<Label> m_EnchantTitle;
    Ref<Label> m_OrbNeedCnt;
    Ref<Sprite> m_OrbNeedSprite;
    Ref<PotenProgressBar> m_PotenProgress_Src;
    Ref<PotenProgressBar> m_PotenProgress_Dst;
    Ref<Label> m_MaxLevel;
    Shared<CHeroData> m_hHeroData;
    OnClose m_hDelegate;
};
