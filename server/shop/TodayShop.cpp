// The today shop, and the daily offer that renews with it.

#include "data/enums/eItemCategory.h"
#include "data/rules/ShopRules.h"
#include "protocol/requests/ShopRequests.h"
#include "server/frame/Handler.h"
#include "server/frame/Hooks.h"
#include "server/shop/ShopErrors.h"
#include "server/shop/TodayStock.h"
#include "server/shop/Wares.h"

namespace server {
namespace {

using TodayReply = CBuyTodayShopItemInfoResultData;

// Offers are numbered from 1, hence the index of number minus 1. The reply has fixed fields for
// four wares, so a daily offer must hold at least four, or at() throws.
Shared<ShopOfferData> DescribeOffer(int number) {
    const ShopGoods::Set& set = ShopGoods::DailyOffers()[number - 1];
    const auto code = [&](int place) { return ToText(set.m_Wares.at(place).m_nCode); };
    const auto count = [&](int place) { return ToText(set.m_Wares.at(place).m_nCount); };
    return MakeShared<ShopOfferData>(ShopOfferData{
        .so_code_sid = ToText(number),
        .so_price = ToText(set.m_Price.m_nAmount),
        .im_price_code = ToText(set.m_Price.m_nCode),
        .im_code1 = code(0),
        .im_cnt1 = count(0),
        .im_code2 = code(1),
        .im_cnt2 = count(1),
        .im_code3 = code(2),
        .im_cnt3 = count(2),
        .im_code4 = code(3),
        .im_cnt4 = count(3),
    });
}

// A purchase names no offer, so it changes only in a reply that carries it, and never behind the client's back.
void PresentNextOffer(CPlayerSetting& setting) {
    // Steps to the next number and wraps at the end. With five offers, 4 becomes 5, 5 becomes 1,
    // and a stored 0 also gives 1.
    const int number = AsInt(setting.ps_shop_offer) % static_cast<int>(ShopGoods::DailyOffers().size()) + 1;
    setting.ps_shop_offer = ToText(number);
    setting.SHOP_OFFER_DATA = DescribeOffer(number);
}

void Restock(Player& player, int64_t seed) {
    CPlayerSetting& setting = player.Setting();
    // The seed is kept because BuyTodayShopItem compares it with the one in the request. Replacing
    // the list also drops the sold marks of the old stock.
    setting.ps_shop_rand = ToText(seed);
    setting.ps_shop_rand_date = ToText(player.Now());
    setting.today_item_list = DrawTodayStock(player.Tables(), seed);
}

void OpenShop(Player& player) {
    // The first stock is seeded with the player's serial; later ones take their seed from the
    // world's dice.
    Restock(player, player.Serial());
    PresentNextOffer(player.Setting());
}

/// The refusal brings the client's offers up to date.
void RequireWithStock(Player& player, bool condition, const char* errorId) {
    if (condition) return;
    throw Refusal(errorId).With(TodayReply{.PLAYER_SETTING_INFO = MakeShared<CPlayerSetting>(player.Setting())});
}

bool IsDue(Player& player) {
    return player.Now() >= AsLong(player.Setting().ps_shop_rand_date) + ShopRules::kTodayShopSeconds;
}

void Renew(Player& player) {
    // This must come before Restock, which sets the date that IsDue reads to the present. A paid
    // renewal before the time is up therefore changes the goods but keeps the daily offer, and the
    // waiting time starts again from it.
    if (IsDue(player)) PresentNextOffer(player.Setting());
    Restock(player, player.GetWorld().Dice().Range(1, std::numeric_limits<int>::max()));
}

void RenewEarly(Player& player) {
    Text& lastPaid = player.Setting().ps_shop_refresh_date;
    // A paid renewal is allowed once a day: the last one must lie before today's midnight.
    RequireWithStock(player, AsLong(lastPaid) < player.GetWorld().Midnight(), "IDS_ERROR_REFRESH_EXPIRE");
    // The balance is tested here, ahead of Charge, so that the refusal carries the player's
    // setting.
    RequireWithStock(player, player.Goods().Balance(eItemType::Cash) >= ShopRules::kRefreshPrice,
                     Errors::kNotEnoughCash);
    player.Goods().Charge(eItemType::Cash, ShopRules::kRefreshPrice);
    lastPaid = ToText(player.Now());
    Renew(player);
}

void Buy(Player& player, int id) {
    const auto offer = FindBy(player.Setting().today_item_list, &CPlayerSetting_TodayItem::id, id);
    Require(offer != nullptr);
    RequireWithStock(player, offer->recv != "1", Errors::kSoldOut);
    // The mark goes on the record in the player's own list, so the setting sent in the reply
    // already shows the offer as sold.
    offer->recv = "1";

    // During a free shop event only the payment is skipped; the offer is still marked as sold and
    // can be had once.
    if (!ShopRules::IsTodayShopFree(player.GetWorld().EventRatio("FREESHOP"))) {
        const bool inGold = offer->price_type == ShopRules::kPricedInGold;
        player.Goods().Charge(inGold ? eItemType::Coin : eItemType::Cash, AsLong(offer->price));
    }
    if (eItemCategory{AsInt(offer->type)} == eItemCategory::HERO) {
        // Room is asked for here because GiveBoughtHero does not check it.
        player.RequireHeroRoom();
        GiveBoughtHero(player, AsInt(offer->code), AsInt(offer->rare), AsInt(offer->poten));
    } else {
        player.Goods().Give(AsInt(offer->code), AsLong(offer->count));
    }
}

TodayReply BuyTodayShopItem(Player& player, const CBuyTodayShopItemInfo& request) {
    // Offer ids start from 1 in each stock, so an id alone could name different goods after a
    // renewal. The seed proves that the client is looking at the stock the player has now.
    RequireWithStock(player, request.m_nRandSeed == player.Setting().ps_shop_rand, "IDS_ERROR_SHOP_RENEWED");
    if (request.m_strMode == "BUY") {
        Buy(player, RequireInt(request.m_nItemID));
    } else if (request.m_strMode == "REFRESH_CASH") {
        RenewEarly(player);
    } else {
        Require(request.m_strMode == "REFRESH");
        RequireWithStock(player, IsDue(player), "IDS_ERROR_SHOP_NOT_DUE");
        Renew(player);
    }
    return {.PLAYER_SETTING_INFO = MakeShared<CPlayerSetting>(player.Setting()),
            .ITEM_RESULT = player.Goods().Result(),
            .NEW_HERO_LIST = player.Goods().NewHeroes()};
}

CBuyShopOfferInfoResultData BuyShopOffer(Player& player, const CBuyShopOfferInfo&) {
    CPlayerSetting& setting = player.Setting();
    Require(setting.SHOP_OFFER_DATA != nullptr, Errors::kSoldOut);
    // The saved offer only supplies the number, which counts from 1 as RequireRow expects; the
    // price and the wares come from the table.
    Sell(player, RequireRow(ShopGoods::DailyOffers(), setting.SHOP_OFFER_DATA->so_code_sid));
    // Without the offer's data a second purchase is refused as sold out until PresentNextOffer
    // fills it again. ps_shop_offer stays as it is, since the next offer is counted from it.
    setting.SHOP_OFFER_DATA = nullptr;
    return {.ps_shop_offer = setting.ps_shop_offer, .ITEM_RESULT = player.Goods().Result()};
}

const OnNewAccount kOpenShop(&OpenShop);
const Handler kBuyTodayShopItem(&BuyTodayShopItem);
const Handler kBuyShopOffer(&BuyShopOffer);

}  // namespace
}  // namespace server
