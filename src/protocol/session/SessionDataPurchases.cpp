// Buying with money in the device's store, and with points in the point shops.

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "data/rules/ShopRules.h"
#include "data/services/BridgeServices.h"
#include "data/services/ShellServices.h"
#include "data/session/RecordLists.h"
#include "engine/core/Log.h"
#include "protocol/Send.h"
#include "protocol/requests/ShopRequests.h"
#include "protocol/requests/StoreRequests.h"

namespace {

// Shows one thing per purchase: the first new hero if there is one, otherwise the first weapon.
// The rest of what was bought is stored but not shown here.
void ShowPointShopPurchase(eSpecialShopType shop, const CBuySpecialShopItemInfoResultData& bought) {
    ShellServices& shell = ShellServices::Get();
    if (!bought.NEW_HERO_LIST.empty()) {
        shell.ShowPointShopHero(shop, bought.NEW_HERO_LIST.front()->hr_sid_i());
    } else if (bought.ITEM_RESULT && !bought.ITEM_RESULT->WeaponRet.empty()) {
        shell.ShowPointShopItem(shop, bought.ITEM_RESULT->WeaponRet.front()->im_sid_i());
    }
    const bool isLeagueShop = shop == eSpecialShopType::Colosseum || shop == eSpecialShopType::MinorLeague;
    // Only the two league shops have their points refreshed from here, and only when the reply
    // states the new total.
    if (isLeagueShop && !bought.point_result.IsNull()) shell.SetLeaguePoints(shop, bought.point_result);
}

}  // namespace

void SessionData::SetPaymentItemList(const OptionalList<Shared<CPaymentItem>>& items) {
    PAYMENT_ITEM_LIST = items;
    // Must follow the assignment, since it writes the store prices already known into the new
    // list. Without it the items would show the server's prices until the next refresh.
    RefreshExternalPrice();
    BridgeServices::Get().UpdateProductList();
}

void SessionData::UpdateSkuDetails(const Text& sku, const Text& price) {
    Log::Info("UpdateSkuDetails /{}={}", sku, price);
    // Prices are kept by the store's product name, and a later price replaces an earlier one. The
    // items themselves change only when RefreshExternalPrice runs.
    m_ExternalPriceList[sku.Str()] = price;
}

void SessionData::RefreshExternalPrice() {
    if (m_ExternalPriceList.empty()) return;
    for (const auto& item : PAYMENT_ITEM_LIST) {
        // An item the store has sent no price for keeps the one it has.
        const auto price = m_ExternalPriceList.find(item->pi_package_name.Str());
        if (price != m_ExternalPriceList.end()) item->pi_price_origin = price->second;
        m_bRefreshExternalPrice = true;
    }
}

// Asks the server first, with the word "PRECHECK" in place of a receipt. The device's store is
// opened from the handler of the reply, through ChargeProcess.
void SessionData::StartCharge(const Text& productCode) {
    CChargeInfo request;
    request.m_strItemID = productCode;
    request.m_strReceipt = "PRECHECK";
    SendQuietly(&Server::Charge, request, [this, productCode] { ChargeProcess(productCode); });
}

void SessionData::ChargeProcess(const Text& productCode) {
    ShellServices::Get().ShowLoading(true);
    const int code = Util::ToInt(productCode, -1);
    // The codes are compared as numbers, so "07" finds the row with code "7".
    const auto item =
        FindRecord(PAYMENT_ITEM_LIST, [&](const auto& row) { return Util::ToInt(row.pi_code, -1) == code; });
    // A product that is not in the list is still offered to the store, with its code standing in
    // for the package name and the other two names empty.
    if (!item) return BridgeServices::Get().StartPurchase(productCode, "", "");
    Log::Info("{}", item->pi_package_name);
    BridgeServices::Get().StartPurchase(item->pi_package_name, item->pi_package_name_one, item->pi_display_name);
}

bool SessionData::IsPackage1Enable() const {
    if (!PLAYER_SETTING_INFO) return false;
    // Unset fields are read as -1 received and date 0, and the rule in ShopRules decides from
    // these and the present time.
    return ShopRules::IsMonthlyPackageRunning(Util::ToInt(PLAYER_SETTING_INFO->ps_shop_package1_recv, -1),
                                              Util::ToLong(PLAYER_SETTING_INFO->ps_shop_package1_date, 0),
                                              TimeManager::GetCurrentTimestamp());
}

void SessionData::BuySpecialShopItemInfo(eSpecialShopType shop, int shopItemId, Action onDone) {
    CBuySpecialShopItemInfo request;
    request.m_strMode = NameOf(shop);
    request.m_nItemID = ToText(shopItemId);

    // The items and heroes are stored before the purchase is shown, because the windows are given
    // only the new hero's or weapon's id.
    const auto take = [this, shop](const CBuySpecialShopItemInfoResultData& bought) {
        UpdateItem(bought.ITEM_RESULT);
        AddHeroList(bought.NEW_HERO_LIST);
        ShowPointShopPurchase(shop, bought);
    };
    Send(&Server::BuySpecialShopItem, request, take).Finally([onDone = std::move(onDone)](const auto&) {
        // Runs whatever the outcome and is not told which it was, so it suits work such as
        // unlocking a button, not handing out goods.
        Invoke(onDone);
    });
}
