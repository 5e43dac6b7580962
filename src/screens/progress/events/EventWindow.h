#pragma once

#include "shell/window/CWindow.h"

class ImageLoader;
class Label;
class Sprite;
class Toggle;
class UIButtonHelper;
struct CEventData;
struct CEventData_Label;

/// The banner of one event or, in next mode, of each popup event in turn.
class EventWindow : public CWindow {
public:
    using OnClose = std::function<void(EventWindow&)>;

    /// Drops the events that are over from the session store, and tells whether any are left.
    static bool HasEvents();
    /// The player has asked not to be shown the events again today.
    static bool IsDismissedForToday();

    /// An unknown id shows the first event. `hDelegate` runs only in next mode, after the last one.
    void ShowEventWindow(int nEventID, bool bNext, OnClose hDelegate, Ref<CWindow> hTargetWindow = {});
    void ClearDelegate() { m_hDelegate = {}; }
    void HideEventWindow();
    void OnNext() { OnCloseWindow(); }
    void OnCloseWindow() override;

    // EventWindowActions.cpp
    void OnAction();

    void Bind(Binder& layout) override;

private:
    /// Shows the first popup event from this index on; false when there is none.
    bool ShowPopupFrom(int index);
    void ShowEventAt(int index);
    void ShowEvent();
    Routine CheckPriceProcess();
    Routine CheckReadProcess();
    void CheckRead();

    // EventWindowBanner.cpp
    void UpdateExtraData();
    void ShowPrice();
    void ShowDescriptions();
    void AddDescription(const CEventData_Label& description);
    void ShowPurchaseCounter();

    // EventWindowActions.cpp
    /// Whether the action button leads anywhere: a place that this version does not know leaves it nothing to do.
    bool LeadsSomewhere() const;
    void ResetLayout();
    void BuyPackage();
    void OpenShop();
    void OfferItemSet();
    void BuyItemSetInfo(int nItemSet);

    Ref<ImageLoader> m_ImageLoader;
    Ref<Label> m_ExpireDateLabel;
    Ref<Node> m_ProgressObject;
    Ref<Label> m_ProgressLabel;
    Ref<Label> m_PriceLabel;
    /// The banner's loading bar.
    Ref<Sprite> m_Progress;
    Ref<Node> m_NewBadge;
    Ref<Toggle> m_DontShowCheckBox;
    Ref<Node> m_LabelArea;
    Ref<UIButtonHelper> m_ActionButton;

    OnClose m_hDelegate;
    Shared<CEventData> m_hEventData;
    /// The window that the event leads to, when a badge on it has opened this one.
    Ref<CWindow> m_hTargetWindow;
    int m_nIdx = 0;
    bool m_bNextMode = false;
};
