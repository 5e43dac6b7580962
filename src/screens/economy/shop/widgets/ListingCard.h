#pragma once

#include <string>

#include "data/rules/ShopGoods.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

/// One row of a fixed shelf: what is sold, and its price.
class ListingCard : public Component {
public:
    void SetListing(const ShopGoods::Listing& listing);
    void SetPriceIcon(const std::string& sprite);

    /// Dust is weighed; everything else is counted.
    static std::string PriceText(const ShopGoods::Price& price);

    void Bind(Binder& layout) override;

    Ref<Label> m_Price;

private:
    Ref<Label> m_Name;
    Ref<Sprite> m_Icon;
    /// The count, or the tier of equipment or a hero.
    Ref<Label> m_Amount;
    Ref<Sprite> m_PriceIcon;
};
