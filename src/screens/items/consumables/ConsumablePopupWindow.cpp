/*
 * Shows one stack with a single action, use or sell, chosen by ConsumableRules::IsUsable. Both
 * actions send the same exchange request, a sale only after a confirmation. A successful reply is
 * written to the session first, then the popup closes and tells its delegate, and last the first
 * hero or item gained is presented. From there the player can open its details or send the
 * exchange again for the same serial.
 */
#include "screens/items/consumables/ConsumablePopupWindow.h"

#include "data/rules/ConsumableRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ItemRequests.h"
#include "screens/heroes/HeroDetail.h"
#include "screens/heroes/acquisition/ItemPopupWindow.h"
#include "screens/heroes/roster/HeroInfoPopup.h"
#include "screens/items/consumables/ManageConsumableWindow.h"
#include "screens/items/detail/ItemInfoWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/labels/ConsumableLook.h"
#include "shell/lobby/TopMenu.h"

REGISTER_COMPONENT(ConsumablePopupWindow);

namespace {

// The inventory is only hidden here, so ShowRefesh can bring it back with its tab, mode and close
// callback unchanged.
void VisitHero(int64_t heroSid) {
    MainScene::Instance().m_ManageConsumableWindow->HideWindow();
    ShowHeroDetail(heroSid, {}, [] { MainScene::Instance().m_ManageConsumableWindow->ShowRefesh(); });
}

// The way back goes through the side menu's entry, not through ShowRefesh as it does for a hero.
void VisitItem(int64_t itemSid) {
    MainScene& scene = MainScene::Instance();
    CWindow::ClearBlock();
    scene.ResetLayout();
    scene.m_ItemInfoWindow->ShowItemInfoWindow(itemSid, [] { TopMenu::Instance().OnSideMenu_ManageConsumable(); });
}

}  // namespace

void ConsumablePopupWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_ItemSprite, m_NameLabel, m_DescLabel, m_SellButton, m_UseButton, m_Price);
    BIND_ACTIONS(layout, OnAct, OnCancel);
}

void ConsumablePopupWindow::ShowConsumablePopupWindow(int itemCode, OnClose onClose) {
    m_Delegate = std::move(onClose);
    // Reset at each opening, so that the result of the previous one cannot reach the new delegate.
    m_eResult = eConsumablePopupResult::Cancel;
    const auto row = SessionData::Instance().GetConsumableItemCode(itemCode);
    const auto stack = SessionData::Instance().GetConsumableItemData(itemCode);
    // Without a table row or an owned stack the window is not shown and the delegate is not
    // called.
    if (!row || !stack) {
        MainScene::Instance().ShowMessageBox("#LABEL_ITEM_NOT_EXIST");
        return;
    }

    const bool usable = ConsumableRules::IsUsable(*row);
    m_nItemSID = stack->im_sid_i();
    // The price covers the whole stack, as its full count is passed.
    m_nPrice = ConsumableRules::SalePrice(*row, stack->im_cnt_i());
    m_eActResult = usable ? eConsumablePopupResult::Use : eConsumablePopupResult::Sell;

    m_ItemSprite->SetSprite(ConsumableIcon(itemCode));
    m_NameLabel->SetText(fmt::format("{} x{}", row->im_name(), stack->im_cnt));
    m_DescLabel->SetText(ConsumableDescription(*row));
    m_Price->SetText(Util::ToUnit(m_nPrice));
    m_UseButton->SetActive(usable);
    m_SellButton->SetActive(!usable);
    ShowWindow();
}

// The delegate runs while the window is still up and reads m_eResult, so the result must be set
// before this; Close does that.
void ConsumablePopupWindow::OnCloseWindow() {
    Invoke(m_Delegate, *this);
    HideWindow();
}

void ConsumablePopupWindow::Close(eConsumablePopupResult result) {
    m_eResult = result;
    OnCloseWindow();
}

void ConsumablePopupWindow::OnAct() {
    if (m_eActResult == eConsumablePopupResult::Use) return ExchangeConsumableInfo();
    // The window is hidden during the question without telling the delegate, because nothing is
    // decided yet. Any answer but OK shows it again.
    HideWindow();
    const auto onAnswer = [this](eMessageBoxResultType answer) {
        answer == eMessageBoxResultType::OK ? ExchangeConsumableInfo() : ShowWindow();
    };
    MainScene::Instance().ShowMessageBox(GetString("MSG_SELL_ITEM_CONFIRM", Util::ToNumber(m_nPrice)),
                                         eMessageBoxType::OKCANCEL_CHK_CONFIRM, "", WhileAlive(onAnswer));
}

void ConsumablePopupWindow::ExchangeConsumableInfo() {
    CExchangeConsumableInfo request;
    request.m_nItemSID = ToText(m_nItemSID);
    Send(&Server::ExchangeConsumable, request, [this](const CExchangeConsumableInfoResultData& reply) {
        OnExchanged(reply);
    }).OnFailure([this](const CExchangeConsumableInfoData& failure) {
        // Closing as Cancel tells the inventory that nothing changed, so it does not refresh its
        // list.
        OnCancel();
        ShowServerError(failure);
    });
}

void ConsumablePopupWindow::OnExchanged(const CExchangeConsumableInfoResultData& reply) {
    // The session must be current before Close, whose delegate may rebuild the inventory from it.
    SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
    SessionData::Instance().AddHeroList(reply.NEW_HERO_LIST);
    if (!reply.RESULT_MESSAGE.IsEmpty()) MainScene::Instance().ShowMessageBox(reply.RESULT_MESSAGE);
    Close(eConsumablePopupResult::Use);

    // A hero takes precedence: if the reply holds both heroes and items, only the first hero is
    // presented.
    if (!reply.NEW_HERO_LIST.empty()) {
        PresentHero(reply.NEW_HERO_LIST.front()->hr_sid_i());
    } else if (reply.ITEM_RESULT && !reply.ITEM_RESULT->WeaponRet.empty()) {
        PresentItem(reply.ITEM_RESULT->WeaponRet.front()->im_sid_i());
    }
}

// The popup is already closed by now. UseNext relies on m_nItemSID still holding the serial, and
// its reply passes through OnExchanged again, which can present the next hero.
void ConsumablePopupWindow::PresentHero(int64_t heroSid) {
    const auto onClose = [this, heroSid](const HeroInfoPopup& popup) {
        if (popup.m_Result == eHeroInfoPopupResult::ShowDetail) VisitHero(heroSid);
        if (popup.m_Result == eHeroInfoPopupResult::UseNext) ExchangeConsumableInfo();
    };
    MainScene::Instance().m_HeroInfoPopup->ShowHeroInfoPopup(heroSid, WhileAlive(onClose),
                                                             eHeroInfoPopupMode::ConsumableOpen);
}

void ConsumablePopupWindow::PresentItem(int64_t itemSid) {
    ItemPopupWindow& itemPopup = *MainScene::Instance().m_ItemPopupWindow;
    itemPopup.SetItem(itemSid, true);
    // Details win over another exchange: the handler returns before it looks at m_bExchangeMode.
    itemPopup.SetEventHandler(WhileAlive([this, itemSid](const ItemPopupWindow& popup) {
        if (popup.IsShowDetail()) return VisitItem(itemSid);
        if (popup.m_bExchangeMode) ExchangeConsumableInfo();
    }));
}
