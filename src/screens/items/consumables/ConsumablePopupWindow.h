/*
 * Declares the popup for a single stack, which reports its outcome to the delegate through
 * m_eResult.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "shell/window/CWindow.h"

class Label;
class Sprite;
struct CExchangeConsumableInfoResultData;

// The inventory refreshes its list on every result but Cancel, and also hides itself on
// UseAndClose.
enum class eConsumablePopupResult { Cancel = 0, Sell = 1, Use = 2, Find = 3, UseAndClose = 4 };

/// Shows one stack, to use a piece of it or to sell it whole.
class ConsumablePopupWindow : public CWindow {
public:
    using OnClose = std::function<void(ConsumablePopupWindow&)>;

    void ShowConsumablePopupWindow(int itemCode, OnClose onClose);
    void OnAct();
    void OnCancel() { Close(eConsumablePopupResult::Cancel); }
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

    // Valid for the delegate to read when it is called.
    eConsumablePopupResult m_eResult = eConsumablePopupResult::Cancel;

private:
    void Close(eConsumablePopupResult result);
    void ExchangeConsumableInfo();
    void OnExchanged(const CExchangeConsumableInfoResultData& reply);
    void PresentHero(int64_t heroSid);
    void PresentItem(int64_t itemSid);

    Ref<Sprite> m_ItemSprite;
    Ref<Label> m_NameLabel;
    Ref<Label> m_DescLabel;
    Ref<Node> m_SellButton;
    Ref<Node> m_UseButton;
    Ref<Label> m_Price;

    OnClose m_Delegate;
    // Kept after closing, so that a further exchange can follow from the hero or item popup.
    int64_t m_nItemSID = 0;
    // Used for display and for the confirmation text; the request carries only the serial.
    int64_t m_nPrice = 0;
    // What the visible button will do, fixed at opening. It is separate from m_eResult, which
    // tells how the window closed.
    eConsumablePopupResult m_eActResult = eConsumablePopupResult::Sell;
};
