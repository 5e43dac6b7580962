// The daily offer, the dust shop and the book shop.

#include "data/TimeManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ShopRequests.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/economy/shop/widgets/ConsumableItemForShop.h"
#include "screens/economy/shop/widgets/ListingCard.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

namespace {

// Pairs cards and listings by position and stops at the shorter list; cards beyond it keep what
// they showed.
void Stock(const std::vector<Ref<ListingCard>>& cards, std::span<const ShopGoods::Listing> listings) {
    for (size_t index = 0; index < std::min(cards.size(), listings.size()); ++index) {
        cards[index]->SetListing(listings[index]);
    }
}

// Changes only the session's copy of the slots. It serves both the change of day and a reset
// reported by the server.
void RenewDustSlots(CPlayerSetting& setting) {
    for (const auto& slot : setting.today_dust_list) slot->recv = "0";
}

}  // namespace

void ShopWindow::StockShelves() {
    Stock(m_DustItemList, ShopGoods::DustShop());
    Stock(m_BookItemList, ShopGoods::BookShop());
}

void ShopWindow::UpdateOffer() {
    // Holds its own share of the offer, which may be null; then the whole bundle is hidden and its
    // old contents stay unread.
    const Shared<ShopOfferData> offer = Setting().SHOP_OFFER_DATA;
    m_TodayOfferObject->SetActive(static_cast<bool>(offer));
    if (!offer) return;

    const auto show = [this](int cell, const Text& code, const Text& count) {
        m_OfferItemList[cell]->SetItem(Util::ToInt(code, -1), Util::ToInt(count, -1));
    };
    show(0, offer->im_code1, offer->im_cnt1);
    show(1, offer->im_code2, offer->im_cnt2);
    show(2, offer->im_code3, offer->im_cnt3);
    show(3, offer->im_code4, offer->im_cnt4);

    const ShopGoods::Price price{Util::ToInt(offer->im_price_code, -1), Util::ToLong(offer->so_price, -1)};
    m_OfferPrice->SetText(ListingCard::PriceText(price));
    m_OfferPriceIcon->SetSprite(SessionData::Instance().GetItemIcon(price.m_nCode, 0, 1));
}

void ShopWindow::OnBuyShopOfferInfo() {
    Send(&Server::BuyShopOffer, CBuyShopOfferInfo(), [this](const CBuyShopOfferInfoResultData& bought) {
        Setting().ps_shop_offer = bought.ps_shop_offer;
        // With the offer gone, the UpdateData below hides the bundle, so it cannot be bought again
        // from this page.
        Setting().SHOP_OFFER_DATA = nullptr;
        SessionData::Instance().UpdateItem(bought.ITEM_RESULT);
        MainScene::Instance().ShowSimpleMessage(GetString("LABEL_PURCHASE_COMPLETE"));
        UpdateData();
        // The bundle's card has gone, so the sparkle plays in the middle of the window.
        Util::CreatePrefab("UI/QuestCompleteEffect", GetNode());
        AudioPlayer::Instance().CompleteLight();
    });
}

void ShopWindow::UpdateDustShop() {
    CPlayerSetting& setting = Setting();
    // The sold-out marks hold for one day. A slot bought at 23:50 still reads "1" at 00:05, but
    // the stored date is now before midnight, so the redraw sets it to "0". Nothing happens at
    // midnight itself, only at the next redraw.
    if (Util::ToLong(setting.ps_shop_dust_date, 0) < TimeManager::GetMidnightTimestamp()) RenewDustSlots(setting);

    const auto& slots = setting.today_dust_list;
    for (size_t index = 0; index < m_DustShopSoldOutMarkList.size(); ++index) {
        // A mark without a matching slot is switched off, which also covers an empty slot list.
        m_DustShopSoldOutMarkList[index]->SetActive(index < slots.size() && slots[index]->recv == "1");
    }
    m_CashDustLabel->SetText(Util::ToWeight(SessionData::Instance().PLAYER_INFO->pl_dust));
}

void ShopWindow::DustBuy(int nCode) {
    // nCode is the slot counted from 1; it passes through the question unchanged to the request.
    MainScene::Instance().Confirm("#MSG_BUY_MATERIAL", [this, nCode] { BuyDustShopItemInfo(nCode); });
}

void ShopWindow::BuyDustShopItemInfo(int nCode) {
    CBuyDustShopItemInfo request;
    request.m_nSlot = ToText(nCode);
    Send(&Server::BuyDustShopItem, request, [this, nCode](const CBuyDustShopItemInfoResultData& bought) {
        SessionData::Instance().UpdateItem(bought.ITEM_RESULT);
        CPlayerSetting& setting = Setting();
        // Must be stored before UpdateData. With yesterday's date still in place, UpdateDustShop
        // would renew the slots and wipe out the mark set below.
        setting.ps_shop_dust_date = bought.ps_shop_dust_date;
        // The reset goes first, because it clears every slot; done after the next line, it would
        // also clear the one just bought.
        if (Util::ToInt(bought.ps_shop_dust_reset, -1) > 0) RenewDustSlots(setting);
        // Slot 1 is index 0. A code outside the list marks nothing, though the item has still been
        // credited.
        if (nCode >= 1 && nCode <= std::ssize(setting.today_dust_list)) setting.today_dust_list[nCode - 1]->recv = "1";
        UpdateData();
    });
}

void ShopWindow::UpdateBookShop() {
    const auto books = ShopGoods::BookShop();
    // Labels follow the order of the listings, the same order in which StockShelves fills the
    // cards, so each count belongs to the card at its index.
    for (size_t index = 0; index < std::min(books.size(), m_BookCountLabelList.size()); ++index) {
        const int held = SessionData::Instance().GetConsumableItemCount(books[index].m_Ware.m_nCode);
        m_BookCountLabelList[index]->SetText(GetString("LABEL_HAVE_COUNT", held));
    }
}

void ShopWindow::BuyBookShopAlert(int nType) {
    MainScene::Instance().Confirm("#MSG_BUY_MATERIAL", [this, nType] { BuyBookShopInfo(nType); });
}

void ShopWindow::BuyBookShopInfo(int nType) {
    CBuyBookShopInfo request;
    request.m_nSlot = ToText(nType);
    // Unlike the dust shop, no slot is marked as bought, so a book can be bought again; the redraw
    // is there for the new held counts.
    Send(&Server::BuyBookShop, request, [this](const CBuyBookShopInfoResultData& bought) {
        SessionData::Instance().UpdateItem(bought.ITEM_RESULT);
        UpdateData();
    });
}
