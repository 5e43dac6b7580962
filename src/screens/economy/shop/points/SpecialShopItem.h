#pragma once

#include <functional>

#include "screens/economy/shop/widgets/ListingCard.h"

/// A cell of a point shop, which knows its number on the shelf.
class SpecialShopItem : public ListingCard {
public:
    using OnBuy = std::function<void(int nItemID)>;

    void SetItem(int nItemID, OnBuy hDelegate);
    void OnItemClick();

    void Bind(Binder& layout) override;

private:
    OnBuy m_hDelegate;
    int m_nItemID = 0;
};
