/*
 * Opens the shop page, fills it from the session store and steers its scrolling. ShowShopWindow
 * shows the window, sets what stays the same while it is open, and then calls UpdateData for the
 * areas that follow the session. UpdateData also runs after purchases and when the gold mine
 * window reports a change, so it has to be safe to repeat at any moment, even while a prize is
 * being revealed. A scroll target waits in m_ScrollTarget until the delayed routine takes it.
 */
#include "screens/economy/shop/ShopWindow.h"

#include "data/TimeManager.h"
#include "data/session/RecordLists.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/economy/shop/packages/PaymentMoonStoneItem.h"
#include "screens/economy/shop/packages/PurchaseButton.h"
#include "screens/economy/shop/today/TodayShopItem.h"
#include "screens/economy/shop/widgets/AdBox.h"
#include "screens/economy/shop/widgets/ConsumableItemForShop.h"
#include "screens/economy/shop/widgets/ListingCard.h"
#include "screens/economy/village/GoldMineWindow.h"
#include "screens/progress/events/EventWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/badges/LEDBox.h"
#include "shell/widgets/ScrollList.h"
#include "shell/widgets/SimpleTabButton.h"
#include "shell/widgets/UIEventTriggerHelper.h"
#include "startup/bridge/ExternalInterface.h"

REGISTER_COMPONENT(ShopWindow);

namespace {

constexpr float kFurthestPull = -200;

// Null when the session holds no mail info. The result decides both whether the event button shows
// and which event it opens.
Shared<CEventData> FirstPackageEvent() {
    const auto& mail = SessionData::Instance().MAIL_INFO;
    if (!mail) return nullptr;
    return FindRecord(mail->EVENT_LIST, [](const CEventData& event) { return event.ev_place == "PACKAGE"; });
}

}  // namespace

void ShopWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_WindowScroller, m_EventButton, m_RepairPurchaseButton, m_DustArea, m_MoonStoneArea,
                m_CircusArea, m_Package1Area, m_Package2Area, m_Package3Area, m_SkinArea, m_CarrotArea);
    BIND_FIELDS(layout, m_TodayShopItemList, m_RefreshTimeLabel, m_RefreshIngLabel, m_RefreshIcon, m_RefreshIconBack);
    BIND_FIELDS(layout, m_TodayOfferObject, m_OfferItemList, m_OfferPriceIcon, m_OfferPrice, m_DustItemList,
                m_DustShopSoldOutMarkList, m_CashDustLabel, m_DustInfoLabel, m_BookItemList, m_BookCountLabelList);
    BIND_FIELDS(layout, m_AdBox, m_FreeItemDesc, m_FreeItemButton, m_FreeItemLED, m_RevealShield);
    BIND_FIELDS(layout, m_PaymentMoonStoneItemList, m_PackageButtonList, m_PackageSoldOutList, m_Package1_Disable,
                m_Package1_Enable, m_Package1_Desc, m_Package1_RestTime, m_Package1_NextTime, m_Package1_Recv,
                m_Package2_Disable, m_Package2_Enable, m_Package2MaxLabel, m_Package2_DungeonState, m_Package2_Recv,
                m_Package2_Recv_Buy, m_Package2_Recv_Desc, m_Package3_Desc, m_SRPackageTab, m_URPackageTab,
                m_SRPackageLabel, m_URPackageLabel, m_Pakcage4_View_SR, m_Pakcage4_View_UR);
    BIND_ACTIONS(layout, OnShowEvents, RepairePurchase, OnRefreshShop, DustBuy, BuyBookShopAlert, OnBuyShopOfferInfo,
                 OnRecvFreeItem, OnSRPackageView, OnURPackageView, OnReceviePackage1, OnReceviePackage2);
}

// Needs a session whose player settings are loaded. Fetch the record again after a reply instead
// of keeping the reference, since RecvPackageRewardInfo can replace the whole record.
CPlayerSetting& ShopWindow::Setting() {
    return *SessionData::Instance().PLAYER_SETTING_INFO;
}

void ShopWindow::ShowShopWindow(OnClose hDelegate) {
    m_hDelegate = std::move(hDelegate);
    m_RepairPurchaseButton->SetEnable(true);
    m_RefreshIngLabel->SetActive(false);
    m_WindowScroller->SetTopLimitPosition(true, kFurthestPull);
    m_WindowScroller->ResetScroll();
    for (const Ref<TodayShopItem>& cell : m_TodayShopItemList) cell->SetActive(true);
    ShowWindow();

    // Listings, descriptions and store products are set once per opening. UpdateData comes after
    // them and sets which package buttons are enabled.
    StockShelves();
    DescribePackages();
    UpdatePaymentItemTable();
    UpdateData();
    m_DustInfoLabel->SetText(GetString("LABEL_SHOP_DUST_INFO", TimeManager::GetLocalHour(0)));
    GoldMineWindow::SetChangeDelegate(*this, [this] { UpdateData(); });
    // The event window leads to other screens, which must not open over a battle.
    m_EventButton->SetActive(FirstPackageEvent() && !MainScene::Instance().SCENE_PLAYDUNGEON.IsVisible());
    RefreshScroll();
}

void ShopWindow::OnCloseWindow() {
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}

void ShopWindow::OnDisable() {
    // When the node is being destroyed or the player info is gone, there is no longer a session to
    // credit, so the prize is left alone.
    const bool isSessionOver = GetNode().IsBeingDestroyed() || !SessionData::Instance().PLAYER_INFO;
    // A prize is still pending if the window is disabled while the doors open. It is handed over
    // here, without the announcement.
    if (m_hPendingPrize && !isSessionOver) TakePrize();
}

void ShopWindow::UpdateData() {
    UpdateTodayShop();
    UpdateOffer();
    UpdateDustShop();
    UpdateBookShop();
    UpdatePackages();
    UpdateFreeItem();
}

void ShopWindow::RefreshScroll() {
    StartRoutine(&ShopWindow::SetDelayedScroll);
}

bool ShopWindow::IsBoundForMoonStones() {
    return m_WindowScroller->IsBound(*m_MoonStoneArea);
}

Routine ShopWindow::SetDelayedScroll() {
    // Callers may name their target just after they have opened the shop.
    co_await Seconds(0.2f);
    // Taking the target out of the member makes it good for one glide. After SetScrollToDust the
    // next opening goes to the dust area, and the one after that stays where ResetScroll put it
    // unless a new target is set.
    if (const Ref<Node> target = std::exchange(m_ScrollTarget, {})) m_WindowScroller->EnsureItem(*target);
}

void ShopWindow::OnShowEvents() {
    // Looked up again at the press, because the mail info may have changed since the button was
    // shown; 0 is passed if no such event is left.
    const auto event = FirstPackageEvent();
    MainScene::Instance().m_EventWindow->ShowEventWindow(event ? Util::ToInt(event->ev_sid, -1) : 0, false, {});
}

void ShopWindow::RepairePurchase() {
    // ShowShopWindow turns the button on again at the next opening.
    m_RepairPurchaseButton->SetEnable(false);
    ExternalInterface::Instance().SimpleCommand({"CHECK_PURCHASE"});
}
