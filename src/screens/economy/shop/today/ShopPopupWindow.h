#pragma once

#include <functional>
#include <string>

#include "shell/window/CWindow.h"

class HeroItem_Simple;
class Label;
class PotenProgress;
class Sprite;
struct CPlayerSetting_TodayItem;

/// A purchase and a refusal that brought new offers are alike: after both, the shop must be redrawn.
enum class eShopPopupWindowResult { None = 0, Buy = 1, Refresh = 1 };

/// A closer look at one offer of the today shop, and the button that buys it.
class ShopPopupWindow : public CWindow {
public:
    using OnClose = std::function<void(ShopPopupWindow&)>;

    /// Stays closed for an offer that the tables do not know.
    void ShowShopPopupWindow(const Shared<CPlayerSetting_TodayItem>& hItem, OnClose hDelegate);
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

    eShopPopupWindowResult m_hResult = eShopPopupWindowResult::None;

private:
    void ShowItem(int code, const std::string& description);
    void ShowHero(int code);
    void OnBuyItem() { BuyTodayShopItemInfo("BUY"); }
    void BuyTodayShopItemInfo(const std::string& strMode);

    Ref<Node> m_CharacterArea;
    Ref<HeroItem_Simple> m_HeroItem;
    Ref<PotenProgress> m_PotenProgress;
    Ref<Label> m_HeroNameLabel;
    Ref<Label> m_CPLabel;
    Ref<Sprite> m_RangeIcon;
    Ref<Node> m_ConsumableArea;
    Ref<Label> m_ItemNameLabel;
    Ref<Label> m_ItemDescLabel;
    Ref<Sprite> m_ItemSprite;
    Ref<Label> m_PriceLabel;
    Ref<Sprite> m_PriceSprite;

    /// The seed of the offers as they stood when the popup opened.
    Text m_strCurrentShopRand = "";
    Shared<CPlayerSetting_TodayItem> m_hItem;
    OnClose m_hDelegate;
};
