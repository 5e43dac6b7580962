/*
 * Draws one shop listing as a card, with the ware's name, icon and amount, and then its price.
 * Random draws have no item name to look up, so they get a general label.
 */
#include "screens/economy/shop/widgets/ListingCard.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(ListingCard);

namespace {

using ShopGoods::Draw;

std::string NameOf(const ShopGoods::Ware& ware) {
    switch (ware.m_Draw) {
        case Draw::Weapon: return GetString("LABEL_SHOP_ANY_WEAPON");
        case Draw::Charm: return GetString("LABEL_SHOP_ANY_CHARM");
        case Draw::Leader: return GetString("LABEL_SHOP_ANY_LEADER");
        case Draw::None: return SessionData::Instance().GetItemName(ware.m_nCode);
    }
}

std::string IconOf(const ShopGoods::Ware& ware) {
    // Weapon and charm draws also take the item icon lookup, with their code and rarity; only the
    // leader draw has a fixed picture.
    if (ware.m_Draw == Draw::Leader) return "Shop_AnyLeader";
    return SessionData::Instance().GetItemIcon(ware.m_nCode, ware.m_nRarity, 1);
}

}  // namespace

void ListingCard::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Name, m_Icon, m_Amount, m_PriceIcon, m_Price);
}

void ListingCard::SetListing(const ShopGoods::Listing& listing) {
    const auto& [ware, price] = listing;
    m_Name->SetText(NameOf(ware));
    m_Icon->SetSprite(IconOf(ware));
    // A rarity above 0 puts the tier's name where the count would stand, so the count of such a
    // ware is not shown.
    m_Amount->SetText(ware.m_nRarity > 0 ? SessionData::GetTierName(ware.m_nRarity)
                                         : "x" + Util::ToUnit(ware.m_nCount));
    m_Price->SetText(PriceText(price));

    // Points have no picture of their own; their shop gives them one.
    const std::string priceIcon = SessionData::Instance().GetItemIcon(price.m_nCode, 0, 1);
    // Without a sprite the icon stays as it was, so one set earlier through SetPriceIcon survives
    // this call.
    if (Sprite::HasSprite(priceIcon)) SetPriceIcon(priceIcon);
}

void ListingCard::SetPriceIcon(const std::string& sprite) {
    m_PriceIcon->SetSprite(sprite);
}

std::string ListingCard::PriceText(const ShopGoods::Price& price) {
    const bool isDust = eItemType{price.m_nCode} == eItemType::Dust;
    return isDust ? Util::ToWeight(price.m_nAmount) : Util::ToNumber(price.m_nAmount);
}
