// The today shop: its cells, its countdown and its renewal.

#include "data/TimeManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ShopRequests.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/economy/shop/today/TodayShopItem.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "startup/bridge/ExternalInterface.h"

namespace {

// Seconds until the stock runs out: the date of the stock plus the shop's lifetime, minus the
// current time. With a stock dated 1000, a lifetime of 600 and a clock at 1200 this gives 400; at
// 1601 it gives -1, and a negative result is what ends the countdown.
int64_t SecondsToRenewal(const CPlayerSetting& setting) {
    return Util::ToLong(setting.ps_shop_rand_date, 0) + ShopRules::kTodayShopSeconds -
           TimeManager::GetCurrentTimestamp();
}

}  // namespace

// Offers go to cells by position, up to the shorter of the two lists, so neither a long server
// list nor a short layout is indexed out of range. Cells beyond the last offer keep what they
// showed before.
void ShopWindow::UpdateTodayShop() {
    const auto& offers = Setting().today_item_list;
    for (size_t index = 0; index < std::min(offers.size(), m_TodayShopItemList.size()); ++index) {
        m_TodayShopItemList[index]->SetItem(offers[index]);
    }

    // A refresh dated at or after the last midnight counts as today's and greys both parts of the
    // icon.
    const bool refreshedToday = Util::ToLong(Setting().ps_shop_refresh_date, 0) >= TimeManager::GetMidnightTimestamp();
    for (const Ref<Sprite>& part : {m_RefreshIcon, m_RefreshIconBack}) {
        part->SetMaterial(refreshedToday ? Material::Grey : Material::Normal);
    }
    // The countdown runs only for a visible window.
    if (IsVisible()) RestartRoutine(&ShopWindow::UpdateRefreshTimeProcess);
}

// Rewrites the countdown about five times a second until the stock has expired, then clears the
// cells one after another and requests the free renewal.
Routine ShopWindow::UpdateRefreshTimeProcess() {
    while (true) {
        // Worked out from the clock on each pass instead of counted down, so late wake-ups add no
        // error and a new date is picked up at once.
        const int64_t rest = SecondsToRenewal(Setting());
        // Clamped because the last pass sees a negative rest, which should still read as zero.
        const std::string time = Util::ToTimeFormat(std::max<int64_t>(rest, 0), "LABEL_TIME_FORMAT1");
        m_RefreshTimeLabel->SetText(GetString("LABEL_GOODS_REFRESH_TIME", time));
        if (rest < 0) break;
        co_await Seconds(0.2f);
    }

    for (const Ref<TodayShopItem>& cell : m_TodayShopItemList) {
        cell->SetActive(false);
        co_await Seconds(0.08f);
    }
    m_RefreshIngLabel->SetActive(true);
    co_await Seconds(1);
    RefreshShopItemInfo("REFRESH");
}

// Nothing is sent until the player confirms; this renewal differs from the timed one only in its
// mode string.
void ShopWindow::OnRefreshShop() {
    const std::string question =
        GetString("MSG_SHOP_REFESH_DESC", TimeManager::GetLocalHour(0), ShopRules::kRefreshPrice);
    MainScene::Instance().Confirm(question, [this] { RefreshShopItemInfo("REFRESH_CASH"); });
}

// Shared by the timed and the paid renewal. Item "0" stands where a purchase would send the
// offer's id, and the seed tells which stock is being replaced.
void ShopWindow::RefreshShopItemInfo(const std::string& strMode) {
    CBuyTodayShopItemInfo request;
    request.m_nItemID = "0";
    request.m_nRandSeed = Setting().ps_shop_rand;
    request.m_strMode = strMode;

    // A refusal may still carry a new stock, which is then shown as after a success. The error is
    // shown if no stock came, or if its code is one of the two named here; with a stock, other
    // codes pass silently.
    const auto onRefused = [this](const CBuyTodayShopItemInfoData& failure) {
        const bool hasStock = failure.RESULT_DATA && failure.RESULT_DATA->PLAYER_SETTING_INFO;
        if (hasStock) TakeNewStock(*failure.RESULT_DATA);
        const Text& code = failure.ERROR_CODE;
        if (!hasStock || code == "IDS_ERROR_REFRESH_EXPIRE" || code == "IDS_NOT_ENOUGH_CASH") ShowServerError(failure);
    };
    for (const Ref<TodayShopItem>& cell : m_TodayShopItemList) cell->SetActive(false);
    Send(&Server::BuyTodayShopItem, request, [this](const CBuyTodayShopItemInfoResultData& stock) {
        TakeNewStock(stock);
    }).OnFailure(onRefused);
}

void ShopWindow::TakeNewStock(const CBuyTodayShopItemInfoResultData& stock) {
    SessionData& session = SessionData::Instance();
    // Each part of the reply is optional; a missing one leaves the session's data as it was.
    if (stock.PLAYER_SETTING_INFO) session.PLAYER_SETTING_INFO = stock.PLAYER_SETTING_INFO;
    if (stock.ITEM_RESULT) session.UpdateItem(stock.ITEM_RESULT);
    UpdateData();
    // The delay is computed after the reply has been stored, so the push is timed by the new stock
    // and not by the expired one.
    ExternalInterface::Instance().SendLocalPush(static_cast<int>(ePushType::ShopItem), SecondsToRenewal(Setting()),
                                                GetString("MSG_PUSH_SHOP_TITLE"), GetString("MSG_PUSH_SHOP_DESC"), 1,
                                                ePushType::ShopItem);
    if (IsVisible()) RestartRoutine(&ShopWindow::ShowItemsProcess, true);
}

// Takes down the waiting label first, then switches the cells one by one, 0.1 seconds apart.
Routine ShopWindow::ShowItemsProcess(bool bShow) {
    m_RefreshIngLabel->SetActive(false);
    for (const Ref<TodayShopItem>& cell : m_TodayShopItemList) {
        cell->SetActive(bShow);
        co_await Seconds(0.1f);
    }
}
