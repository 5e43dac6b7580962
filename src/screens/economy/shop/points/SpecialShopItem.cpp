/*
 * Keeps a shelf number and a buy callback together, so that a click reports which cell was chosen
 * while the window decides what to do.
 */
#include "screens/economy/shop/points/SpecialShopItem.h"

#include "engine/layout/Binder.h"

REGISTER_COMPONENT(SpecialShopItem);

void SpecialShopItem::Bind(Binder& layout) {
    ListingCard::Bind(layout);
    BIND_ACTIONS(layout, OnItemClick);
}

void SpecialShopItem::SetItem(int nItemID, OnBuy hDelegate) {
    m_nItemID = nItemID;
    m_hDelegate = std::move(hDelegate);
}

void SpecialShopItem::OnItemClick() {
    Invoke(m_hDelegate, m_nItemID);
}
