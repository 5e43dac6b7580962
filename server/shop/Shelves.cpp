// The shops whose goods never change: for dust, for moonstones and for each battle mode's points.

#include "protocol/requests/ShopRequests.h"
#include "server/frame/Handler.h"
#include "server/frame/Hooks.h"
#include "server/shop/ShopErrors.h"
#include "server/shop/Wares.h"
#include "server/versus/Colosseum.h"

namespace server {
namespace {

// Replaces the whole list with one fresh entry for each listing, with ids from 1, which drops all
// marks of earlier purchases. It also runs for a new account, so that the list is filled before
// the first purchase indexes it.
void RenewDustShop(Player& player) {
    auto& slots = player.Setting().today_dust_list;
    slots.clear();
    for (size_t slot = 1; slot <= ShopGoods::DustShop().size(); ++slot) {
        slots.emplace_back(MakeShared<CPlayerSetting_TodayDustItem>())->id = ToText(slot);
    }
}

CBuyDustShopItemInfoResultData BuyDustShopItem(Player& player, const CBuyDustShopItemInfo& request) {
    // RequireRow accepts slots from 1 to the size of the shop, which makes the index of slot minus
    // 1 below valid as long as the list has an entry for each listing.
    const ShopGoods::Listing& listing = RequireRow(ShopGoods::DustShop(), request.m_nSlot);
    CPlayerSetting& setting = player.Setting();
    // The stored date is that of the last purchase. One made yesterday at 23:50 lies before
    // today's midnight and renews the list; one made today at 00:10 does not, so its mark stays.
    const bool isNewDay = AsLong(setting.ps_shop_dust_date) < player.GetWorld().Midnight();
    if (isNewDay) RenewDustShop(player);

    // This reference points into an entry of the list, so it may be taken only after the renewal,
    // which clears the list and its old entries.
    Text& bought = setting.today_dust_list.at(AsInt(request.m_nSlot) - 1)->recv;
    Require(bought != "1", Errors::kSoldOut);
    bought = "1";
    setting.ps_shop_dust_date = ToText(player.Now());
    Sell(player, listing);
    return {.ITEM_RESULT = player.Goods().Result(),
            .ps_shop_dust_date = setting.ps_shop_dust_date,
            .ps_shop_dust_reset = isNewDay ? "1" : "0"};
}

CBuyBookShopInfoResultData BuyBookShop(Player& player, const CBuyBookShopInfo& request) {
    Sell(player, RequireRow(ShopGoods::BookShop(), request.m_nSlot));
    return {.RESULT = "OK", .ITEM_RESULT = player.Goods().Result()};
}

eSpecialShopType RequireShop(const Text& mode) {
    using enum eSpecialShopType;
    // The request names a shop by its text, which is compared with the name of each of the four
    // shops; anything else is refused as invalid data.
    for (const eSpecialShopType shop : {Boss, SpecialDungeon, Colosseum, MinorLeague}) {
        if (mode == NameOf(shop)) return shop;
    }
    throw Refusal(Errors::kInvalidData);
}

/// Returns the points that are left.
int64_t SellForLeaguePoints(Player& player, eSpecialShopType shop, const ShopGoods::Listing& listing) {
    const auto league = shop == eSpecialShopType::Colosseum ? eGameType::ColosseumPVP : eGameType::MinorPVP;
    // This is a reference to the player's own balance, so the subtraction below is the payment
    // itself and no Charge is needed. With 300 points and a price of 120, 180 are left; a price
    // equal to the balance is allowed and leaves 0.
    int64_t& points = ColosseumPoints(player, league);
    Require(points >= listing.m_Price.m_nAmount, "IDS_ERROR_LACK_OF_POINTS");
    points -= listing.m_Price.m_nAmount;
    Deliver(player, listing.m_Ware);
    return points;
}

CBuySpecialShopItemInfoResultData BuySpecialShopItem(Player& player, const CBuySpecialShopItemInfo& request) {
    const eSpecialShopType shop = RequireShop(request.m_strMode);
    const ShopGoods::Listing& listing = RequireRow(ShopGoods::PointShop(shop), request.m_nItemID);
    Text pointsLeft;
    // The listing's price code, not the shop, decides how it is paid. League points are taken from
    // their own balance and reported back in the reply, while all other prices go through the
    // ordinary Sell.
    if (listing.m_Price.m_nCode == ShopGoods::kLeaguePoints) {
        pointsLeft = ToText(SellForLeaguePoints(player, shop, listing));
    } else {
        Sell(player, listing);
    }
    return {.ITEM_RESULT = player.Goods().Result(),
            .PLAYER_SETTING_INFO = MakeShared<CPlayerSetting>(player.Setting()),
            .NEW_HERO_LIST = player.Goods().NewHeroes(),
            .point_result = pointsLeft};
}

const OnNewAccount kStockDustShop(&RenewDustShop);
const Handler kBuyDustShopItem(&BuyDustShopItem);
const Handler kBuyBookShop(&BuyBookShop);
const Handler kBuySpecialShopItem(&BuySpecialShopItem);

}  // namespace
}  // namespace server
