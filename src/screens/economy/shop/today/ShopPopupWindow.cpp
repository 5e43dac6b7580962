/*
 * Shows one offer of the today shop in detail and buys it. Opening stores the offer, the stock's
 * seed and the close callback, then fills either the hero area or the item area. The buy request
 * uses that stored state, and its reply updates the session and sets m_hResult before closing. The
 * callback reads m_hResult to learn whether the shop must be redrawn.
 */
#include "screens/economy/shop/today/ShopPopupWindow.h"

#include "data/SessionData.h"
#include "data/tables/rows/HeroCode.h"
#include "engine/core/Math.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ShopRequests.h"
#include "screens/economy/shop/today/TodayOffer.h"
#include "screens/heroes/widgets/HeroItem_Simple.h"
#include "screens/heroes/widgets/PotenProgress.h"
#include "shell/labels/ConsumableLook.h"

REGISTER_COMPONENT(ShopPopupWindow);

void ShopPopupWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_CharacterArea, m_HeroItem, m_PotenProgress, m_HeroNameLabel, m_CPLabel, m_RangeIcon,
                m_ConsumableArea, m_ItemNameLabel, m_ItemDescLabel, m_ItemSprite, m_PriceLabel, m_PriceSprite);
    BIND_ACTIONS(layout, OnBuyItem);
}

// A missing offer and an unknown one both end here before any state changes, so the callback of a
// rejected call is neither stored nor invoked.
void ShopPopupWindow::ShowShopPopupWindow(const Shared<CPlayerSetting_TodayItem>& hItem, OnClose hDelegate) {
    const eItemCategory category = hItem ? TodayOffer::CategoryOf(*hItem) : eItemCategory::None;
    if (category == eItemCategory::None) return;

    SessionData& session = SessionData::Instance();
    // Reset on each opening; otherwise a popup closed without buying would report the result of
    // the previous one.
    m_hResult = eShopPopupWindowResult::None;
    // Remembered now so that the purchase names the stock the player was looking at, even if the
    // session receives another while the popup is open.
    m_strCurrentShopRand = session.PLAYER_SETTING_INFO->ps_shop_rand;
    m_hItem = hItem;
    m_hDelegate = std::move(hDelegate);
    TodayOffer::ShowPrice(*hItem, *m_PriceSprite, *m_PriceLabel);
    m_CharacterArea->SetActive(category == eItemCategory::HERO);
    m_ConsumableArea->SetActive(category != eItemCategory::HERO);
    ShowWindow();

    const int code = Util::ToInt(hItem->code, -1);
    if (category == eItemCategory::HERO) return ShowHero(code);
    // The consumable's row can be dereferenced because CategoryOf returns that category only when
    // the row exists.
    ShowItem(code, category == eItemCategory::MONEY ? session.GetMoneyDesc(code)
                                                    : ConsumableDescription(*session.GetConsumableItemCode(code)));
}

void ShopPopupWindow::OnCloseWindow() {
    // The callback receives the window itself and reads the result from it, so m_hResult must be
    // final before this call.
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}

void ShopPopupWindow::ShowItem(int code, const std::string& description) {
    SessionData& session = SessionData::Instance();
    m_ItemNameLabel->SetText(session.GetItemName(code) + " x" + TodayOffer::CountText(*m_hItem));
    m_ItemSprite->SetSprite(session.GetItemIcon(code, 0, 1));
    m_ItemDescLabel->SetText(description);
}

// Builds a temporary hero, so that the card and the combat figure come from the same code as for
// an owned hero. The table row exists, as CategoryOf has checked it.
void ShopPopupWindow::ShowHero(int code) {
    const Shared<HeroCode> row = SessionData::Instance().GetHeroCode(code);
    const auto preview = MakeShared<CHeroData>();
    // The preview belongs to nobody: its id is "0", and it is shown at level 1 with the rarity and
    // potential of the offer.
    preview->hr_sid = "0";
    preview->hr_code = row->hr_code;
    preview->hr_rare = m_hItem->rare;
    preview->hr_poten = m_hItem->poten;
    preview->hr_level = "1";
    // A leader's costume follows its rarity, so one of rarity "4" wears costume "4"; other heroes
    // use "0".
    preview->hr_costume = row->IsLeader() ? m_hItem->rare : "0";

    m_CPLabel->SetText(Util::ToNumber(ToInt32(preview->CalcCP(false, true))));
    m_HeroItem->SetHero(preview);
    m_RangeIcon->SetSprite(SessionData::GetHeroClassIcon(row));
    m_HeroNameLabel->SetText(row->hr_name());
    m_PotenProgress->SetPoten(preview->POTEN(), Util::ToInt(preview->hr_rare, -1));
}

void ShopPopupWindow::BuyTodayShopItemInfo(const std::string& strMode) {
    CBuyTodayShopItemInfo request;
    request.m_nItemID = m_hItem->id;
    request.m_nRandSeed = m_strCurrentShopRand;
    request.m_strMode = strMode;

    // Settings, items and heroes are stored before closing, so the shop is redrawn from data that
    // already includes the purchase.
    const auto onBought = [this](const CBuyTodayShopItemInfoResultData& bought) {
        SessionData& session = SessionData::Instance();
        if (bought.PLAYER_SETTING_INFO) session.PLAYER_SETTING_INFO = bought.PLAYER_SETTING_INFO;
        session.UpdateItem(bought.ITEM_RESULT);
        session.AddHeroList(bought.NEW_HERO_LIST);
        m_hResult = eShopPopupWindowResult::Buy;
        OnCloseWindow();
    };
    const auto onRefused = [this](const CBuyTodayShopItemInfoData& failure) {
        ShowServerError(failure);
        // A refusal with new settings means that the offers shown are out of date: they are
        // replaced and the shop is told to redraw. Without them the result stays None, and the
        // window closes with no redraw.
        if (failure.RESULT_DATA && failure.RESULT_DATA->PLAYER_SETTING_INFO) {
            SessionData::Instance().PLAYER_SETTING_INFO = failure.RESULT_DATA->PLAYER_SETTING_INFO;
            m_hResult = eShopPopupWindowResult::Refresh;
        }
        OnCloseWindow();
    };
    Send(&Server::BuyTodayShopItem, request, onBought).OnFailure(onRefused);
}
