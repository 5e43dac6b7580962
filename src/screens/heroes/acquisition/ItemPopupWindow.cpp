/*
 * Presents a single hero or item in a popup with its picture, name and potential. SetHero and
 * SetItem look up the record, keep it and open the window through Present, which shows the area
 * for that kind and the matching buttons. Leaving closes the window and calls the delegate, which
 * can read from the window how it was left.
 */
#include "screens/heroes/acquisition/ItemPopupWindow.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/heroes/widgets/HeroItem_Simple.h"
#include "screens/heroes/widgets/PotenProgress.h"
#include "screens/items/inventory/ItemObjectListItem.h"

REGISTER_COMPONENT(ItemPopupWindow);

void ItemPopupWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_HeroItem, m_HeroPoten, m_HeroNameLabel, m_HeroCPLabel, m_EquipItem, m_EquipPoten,
                m_EquipNameLabel, m_EquipOptionLabel, m_CharacterArea, m_ItemArea, m_CloseButton, m_ContinueButton);
    BIND_ACTIONS(layout, OnDetail, OnContinue);
}

void ItemPopupWindow::SetHero(int64_t heroSid) {
    const auto hero = SessionData::Instance().GetHeroData(heroSid);
    // An unknown hero, or one without a code, leaves the popup as it was and does not open it.
    if (!hero || !hero->GetHeroCode()) return;
    m_HeroData = hero;
    // The record is stored before Present sets the type, because GetSID dereferences the record
    // that the type points to.
    Present(eItemPopupType::Hero, false);

    // The power is recalculated before CP() is read for the label.
    hero->CalcCP(false, true);
    m_HeroCPLabel->SetText(Util::ToNumber(ToInt64(hero->CP())));
    m_HeroItem->SetHero(hero);
    m_HeroNameLabel->SetText(hero->GetHeroCode()->hr_name());
    m_HeroPoten->SetPoten(hero->POTEN(), Util::ToInt(hero->hr_rare, 0));
}

void ItemPopupWindow::SetItem(int64_t itemSid, bool exchangeMode) {
    SessionData& session = SessionData::Instance();
    const auto item = session.GetItemData(itemSid);
    if (!item || !session.GetItemCode(Util::ToInt(item->im_code, -1))) return;
    m_ItemData = item;
    Present(eItemPopupType::Item, exchangeMode);

    item->CalcCP(false, false);
    m_EquipOptionLabel->SetText(session.GetItemSpecialOptionName(item, 0));
    m_EquipItem->SetItem(item);
    m_EquipNameLabel->SetText(session.GetItemName(item, true));
    m_EquipPoten->SetPoten(item->POTEN(), Util::ToInt(item->im_rare, 0));
}

void ItemPopupWindow::ShowItemPopupWindow() {
    // Shows the kind set last again, with the contents it already has and always outside exchange
    // mode.
    Present(m_eItemPopupType, false);
}

void ItemPopupWindow::Present(eItemPopupType type, bool exchangeMode) {
    m_eItemPopupType = type;
    m_bExchangeMode = exchangeMode;
    m_CharacterArea->SetActive(type == eItemPopupType::Hero);
    m_ItemArea->SetActive(type == eItemPopupType::Item);
    // Exactly one of the two buttons is visible: continue in exchange mode, close otherwise.
    m_CloseButton->SetActive(!exchangeMode);
    m_ContinueButton->SetActive(exchangeMode);
    ShowWindow();
}

int64_t ItemPopupWindow::GetSID() const {
    switch (m_eItemPopupType) {
        case eItemPopupType::Hero: return m_HeroData->hr_sid_i();
        case eItemPopupType::Item: return Util::ToLong(m_ItemData->im_sid, 0);
        // Before a hero or an item has been set there is no record to read, and the answer is 0.
        default: return 0;
    }
}

void ItemPopupWindow::Leave(bool forDetail) {
    OnCloseWindow();
    // Both flags are set before the delegate runs so that it can tell the ways out apart. They are
    // always opposites here, whatever mode the popup was opened in.
    m_bShowDetail = forDetail;
    m_bExchangeMode = !forDetail;
    Invoke(m_hDelegate, *this);
}
