#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
struct CPlayerSetting_TodayItem;

/// The cell of one offer of the today shop.
class TodayShopItem : public Component {
public:
    /// An offer that the tables do not know leaves the cell blank.
    void SetItem(const Shared<CPlayerSetting_TodayItem>& hItem);
    void OnShowPopup();

    void Bind(Binder& layout) override;

private:
    void ShowItem(int code, const std::string& count);
    void ShowHero(int code, int tier);

    Ref<Node> m_Card;
    Ref<Label> m_TierLabel;
    Ref<Label> m_NameLabel;
    Ref<Node> m_CharacterArea;
    Ref<Sprite> m_CharacterSprite;
    Ref<Sprite> m_ConsumableSprite;
    Ref<Node> m_PriceArea;
    Ref<Sprite> m_PriceIcon;
    Ref<Label> m_PriceLabel;
    Ref<Node> m_SoldArea;
    Shared<CPlayerSetting_TodayItem> m_hItem;
};
