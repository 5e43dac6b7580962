/*
 * Draws one offer of the today shop and opens the popup for it. Setting an offer stores it, checks
 * its category and fills either the hero or the item picture, then marks it as sold or priced. A
 * tap passes the stored offer to the popup, whose result decides whether the whole shop is
 * redrawn.
 */
#include "screens/economy/shop/today/TodayShopItem.h"

#include "data/tables/rows/HeroCode.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/economy/shop/today/ShopPopupWindow.h"
#include "screens/economy/shop/today/TodayOffer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(TodayShopItem);

void TodayShopItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Card, m_TierLabel, m_NameLabel, m_CharacterArea, m_CharacterSprite, m_ConsumableSprite,
                m_PriceArea, m_PriceIcon, m_PriceLabel, m_SoldArea);
    BIND_ACTIONS(layout, OnShowPopup);
}

void TodayShopItem::SetItem(const Shared<CPlayerSetting_TodayItem>& hItem) {
    // A null offer changes nothing, so the cell keeps its previous one.
    if (!hItem) return;
    m_hItem = hItem;
    const eItemCategory category = TodayOffer::CategoryOf(*hItem);
    // The card is switched back on here too, as an earlier unknown offer may have hidden it.
    m_Card->SetActive(category != eItemCategory::None);
    if (category == eItemCategory::None) return;

    const int code = Util::ToInt(hItem->code, -1);
    const bool isHero = category == eItemCategory::HERO;
    m_CharacterArea->SetActive(isHero);
    m_ConsumableSprite->SetActive(!isHero);
    if (isHero) {
        ShowHero(code, Util::ToInt(hItem->rare, -1));
    } else {
        ShowItem(code, TodayOffer::CountText(*hItem));
    }

    const bool isSold = hItem->recv == "1";
    // Both pictures are set each time, so a reused cell does not keep the grey of a sold offer
    // when it changes between hero and item.
    for (const Ref<Sprite>& picture : {m_CharacterSprite, m_ConsumableSprite}) {
        picture->SetMaterial(isSold ? Material::Grey : Material::Normal);
    }
    m_SoldArea->SetActive(isSold);
    // The sold mark and the price exclude each other. The price is still filled in for a sold
    // offer, but its area stays hidden.
    m_PriceArea->SetActive(!isSold);
    TodayOffer::ShowPrice(*hItem, *m_PriceIcon, *m_PriceLabel);
}

void TodayShopItem::ShowItem(int code, const std::string& count) {
    SessionData& session = SessionData::Instance();
    m_NameLabel->SetText(session.GetItemName(code));
    m_ConsumableSprite->SetSprite(session.GetItemIcon(code, 0, 1));
    // The tier label doubles as the count, so 5 pieces read "x5", while a hero shows its tier
    // there.
    m_TierLabel->SetText("x" + count);
}

void TodayShopItem::ShowHero(int code, int tier) {
    const Shared<HeroCode> hero = SessionData::Instance().GetHeroCode(code);
    const std::string name = hero->hr_name();
    const bool isLeader = hero->IsLeader();
    // Leaders get a yellow prefix before the name; other heroes show the plain name.
    m_NameLabel->SetText(isLeader ? fmt::format("[FFFF00]{}/{}[-]", GetString("LABEL_HERO_SHOW_LEADER"), name) : name);
    // Only leaders pass their tier to the picture lookup; other heroes always pass 0.
    m_CharacterSprite->SetSprite(SessionData::GetCharacterSpriteName(code, isLeader ? tier : 0));
    m_TierLabel->SetText(SessionData::GetTierName(tier, 0, true));
}

void TodayShopItem::OnShowPopup() {
    MainScene::Instance().m_ShopPopupWindow->ShowShopPopupWindow(m_hItem, [](ShopPopupWindow& popup) {
        // Refresh has the same value as Buy, so this test also covers a refusal that brought new
        // offers. Closing without either leaves None, and nothing is redrawn.
        if (popup.m_hResult == eShopPopupWindowResult::Buy) MainScene::Instance().m_ShopWindow->UpdateData();
    });
}
