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
    icon.SetSprite(offer.price_type == ShopRules::kPricedInGold ? "Icon_Gold" : "Icon_MoonStone");
    amount.SetText(isFree ? SessionData::Instance().GetString("LABEL_TODAY_SHOP_FREE") : PriceText(offer.price));
}

std::string PriceText(const Text& price) {
    // A price too short to be shortened reads as every other price of the shop does, "42,000" rather than "42000".
    const std::string compact = Util::ToUnit(price);
    const int64_t amount = Util::ToLong(price, -1);
    return compact == ToText(amount) ? Util::ToNumber(amount) : compact;
}

}  // namespace TodayOffer
