#pragma once

#include "shell/window/CWindow.h"

class Label;
class Sprite;
struct CItemObject;

/// The circus's offer: keys and gold for watching a video.
class CircusWindow : public CWindow {
public:
    using OnClose = std::function<void(CircusWindow&)>;

    /// `onClose` runs when the window closes, and once more when a reward has been granted.
    void ShowCircusWindow(OnClose onClose);
    void ShowAD();
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    void ReceiveCircusRewardInfo();
    void ShowReward(const Shared<CItemObject>& result);

    Ref<Label> m_TitleLabel;
    Ref<Label> m_Item1Label;
    Ref<Label> m_Item2Label;
    Ref<Sprite> m_Item1Sprite;
    Ref<Sprite> m_Item2Sprite;
    OnClose m_hDelegate;
};
