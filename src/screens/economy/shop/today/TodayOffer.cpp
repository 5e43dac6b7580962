/*
 * Holds the rules by which the cell and the popup read an offer, so that both agree on its
 * category, count and price. The category check comes first: callers look up table rows only after
 * it has accepted the offer.
 */
#include "screens/economy/shop/today/TodayOffer.h"

#include "data/SessionData.h"
#include "data/rules/ShopRules.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace TodayOffer {

eItemCategory CategoryOf(const CPlayerSetting_TodayItem& offer) {
    const SessionData& session = SessionData::Instance();
    const int code = Util::ToInt(offer.code, -1);
    const eItemCategory category{Util::ToInt(offer.type, -1)};
    // Money needs no table row, while consumables and heroes do. An unreadable type becomes -1,
    // matches none of the three and ends as None.
    const bool isKnown = category == eItemCategory::MONEY ||
                         (category == eItemCategory::CONSUMABLE && session.GetConsumableItemCode(code)) ||
                         (category == eItemCategory::HERO && session.GetHeroCode(code));
    return isKnown ? category : eItemCategory::None;
}

std::string CountText(const CPlayerSetting_TodayItem& offer) {
    const bool isMoney = eItemCategory{Util::ToInt(offer.type, -1)} == eItemCategory::MONEY;
    return isMoney ? Util::ToUnit(offer.count) : offer.count.Str();
}

void ShowPrice(const CPlayerSetting_TodayItem& offer, Sprite& icon, Label& amount) {
    const bool isFree = ShopRules::IsTodayShopFree(SessionData::Instance().GetEventRatio("FREESHOP"));
    // Everything not priced in gold shows the moonstone icon.
    icon.SetSprite(offer.price_type == ShopRules::kPricedInGold ? "Icon_Gold" : "Icon_MoonStone");
    // A running free event replaces the amount but leaves the currency icon in place.
    amount.SetText(isFree ? SessionData::Instance().GetString("LABEL_TODAY_SHOP_FREE")
                          : Util::ToUnit(Util::ToInt(offer.price, -1)));
}

}  // namespace TodayOffer
