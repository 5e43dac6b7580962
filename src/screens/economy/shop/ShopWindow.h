#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/rules/ShopRules.h"
#include "shell/window/CWindow.h"

class AdBox;
class ConsumableItemForShop;
class Label;
class LEDBox;
class ListingCard;
class PaymentMoonStoneItem;
class PurchaseButton;
class ScrollList;
class SimpleTabButton;
class Sprite;
class TodayShopItem;
class UIEventTriggerHelper;
struct CBuyTodayShopItemInfoResultData;
struct CItemObject;
struct CPlayerSetting;

/// The shop: one long page with the today shop, the fixed shelves, the free item and the store's products.
class ShopWindow : public CWindow {
public:
    using OnClose = std::function<void(ShopWindow&)>;

    void ShowShopWindow(OnClose hDelegate);
    void OnCloseWindow() override;
    /// Redraws every area from the session store.
    void UpdateData();

    // The page glides to the target 0.2 seconds after it next opens, or after `RefreshScroll`.
    void SetScrollTarget(Ref<Node> hTarget) { m_ScrollTarget = std::move(hTarget); }
    void SetScrollToPackage1() { SetScrollTarget(m_Package1Area); }
    void SetScrollToPackage2() { SetScrollTarget(m_Package2Area); }
    void SetScrollToPackage3() { SetScrollTarget(m_Package3Area); }
    void SetScrollToMoonStone() { SetScrollTarget(m_MoonStoneArea); }
    void SetScrollToDust() { SetScrollTarget(m_DustArea); }
    void SetScrollToSkin() { SetScrollTarget(m_SkinArea); }
    void SetScrollToCircus() { SetScrollTarget(m_CircusArea); }
    void SetScrollToCarrotArea() { SetScrollTarget(m_CarrotArea); }
    void RefreshScroll();
    /// Whether the page rests at the moonstone packs, where `SetScrollToMoonStone` takes it, or glides there.
    bool IsBoundForMoonStones();

    bool IsURPackageView() const;
    /// Whether the hero pack's stage that is showing can be bought; if not, it tells the player why.
    bool CheckPackage4Avail();

    void Bind(Binder& layout) override;

private:
    static CPlayerSetting& Setting();

    void OnDisable() override;
    Routine SetDelayedScroll();
    void OnShowEvents();
    void RepairePurchase();

    // ShopWindowToday.cpp
    void UpdateTodayShop();
    void OnRefreshShop();
    void RefreshShopItemInfo(const std::string& strMode);
    void TakeNewStock(const CBuyTodayShopItemInfoResultData& stock);
    Routine UpdateRefreshTimeProcess();
    Routine ShowItemsProcess(bool bShow);

    // ShopWindowShelves.cpp
    void StockShelves();
    void UpdateDustShop();
    void UpdateBookShop();
    void UpdateOffer();
    void DustBuy(int nCode);
    void BuyDustShopItemInfo(int nCode);
    void BuyBookShopAlert(int nType);
    void BuyBookShopInfo(int nType);
    void OnBuyShopOfferInfo();

    // ShopWindowFreeItem.cpp
    void UpdateFreeItem();
    void OnRecvFreeItem();
    void RecvFreeItemInfo();
    Routine OpenAdSlotProcess(int prizeType);
    void AnnouncePrize(int moonstones);
    void TakePrize();

    // ShopWindowPackages.cpp
    void UpdatePaymentItemTable();
    void DescribePackages();
    void UpdatePackages();
    void UpdateMonthlyPackage();
    void UpdateGrowthPackage();
    void UpdateSRPackageTab();
    void SetSoldOut(ShopRules::Package package, bool soldOut);
    void ShowPackage4View(bool ur);
    void OnSRPackageView();
    void OnURPackageView();
    void OnReceviePackage1() { RecvPackageRewardInfo("PACKAGE1", m_Package1_Recv); }
    void OnReceviePackage2() { RecvPackageRewardInfo("PACKAGE2", m_Package2_Recv); }
    void RecvPackageRewardInfo(const std::string& strPackage, Ref<Label> amount);

    Ref<ScrollList> m_WindowScroller;
    Ref<Node> m_EventButton;
    Ref<UIEventTriggerHelper> m_RepairPurchaseButton;

    Ref<Node> m_DustArea;
    Ref<Node> m_MoonStoneArea;
    Ref<Node> m_CircusArea;
    Ref<Node> m_Package1Area;
    Ref<Node> m_Package2Area;
    Ref<Node> m_Package3Area;
    Ref<Node> m_SkinArea;
    Ref<Node> m_CarrotArea;

    std::vector<Ref<TodayShopItem>> m_TodayShopItemList;
    Ref<Label> m_RefreshTimeLabel;
    Ref<Node> m_RefreshIngLabel;
    Ref<Sprite> m_RefreshIcon;
    Ref<Sprite> m_RefreshIconBack;

    Ref<Node> m_TodayOfferObject;
    std::array<Ref<ConsumableItemForShop>, 4> m_OfferItemList;
    Ref<Sprite> m_OfferPriceIcon;
    Ref<Label> m_OfferPrice;

    std::vector<Ref<ListingCard>> m_DustItemList;
    std::vector<Ref<Node>> m_DustShopSoldOutMarkList;
    Ref<Label> m_CashDustLabel;
    Ref<Label> m_DustInfoLabel;
    std::vector<Ref<ListingCard>> m_BookItemList;
    std::vector<Ref<Label>> m_BookCountLabelList;

    Ref<AdBox> m_AdBox;
    Ref<Label> m_FreeItemDesc;
    Ref<Sprite> m_FreeItemButton;
    Ref<LEDBox> m_FreeItemLED;
    /// Keeps other purchases from overtaking the prize while the doors open.
    Ref<Node> m_RevealShield;

    std::vector<Ref<PaymentMoonStoneItem>> m_PaymentMoonStoneItemList;
    std::array<Ref<PurchaseButton>, 6> m_PackageButtonList;
    /// Of packages 3 to 6.
    std::array<Ref<Node>, 4> m_PackageSoldOutList;
    Ref<Node> m_Package1_Disable;
    Ref<Node> m_Package1_Enable;
    Ref<Label> m_Package1_Desc;
    Ref<Label> m_Package1_RestTime;
    Ref<Label> m_Package1_NextTime;
    Ref<Label> m_Package1_Recv;
    Ref<Node> m_Package2_Disable;
    Ref<Node> m_Package2_Enable;
    Ref<Label> m_Package2MaxLabel;
    Ref<Label> m_Package2_DungeonState;
    Ref<Label> m_Package2_Recv;
    Ref<Label> m_Package2_Recv_Buy;
    Ref<Label> m_Package2_Recv_Desc;
    Ref<Label> m_Package3_Desc;
    Ref<SimpleTabButton> m_SRPackageTab;
    Ref<SimpleTabButton> m_URPackageTab;
    Ref<Label> m_SRPackageLabel;
    Ref<Label> m_URPackageLabel;
    Ref<Node> m_Pakcage4_View_SR;
    Ref<Node> m_Pakcage4_View_UR;

    OnClose m_hDelegate;
    Ref<Node> m_ScrollTarget;
    /// The free item's prize, which the server has paid but the doors have not yet shown.
    Shared<CItemObject> m_hPendingPrize;
};
