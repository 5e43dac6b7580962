/*
 * Draws one enchant slot as locked, empty or filled, and answers clicks on it. In the item window
 * SetState comes first and resets the slot to locked or empty; SetEnchantData then reads the
 * contents and changes to the filled look if there are any. A click explains a closed slot, opens
 * the stone window for a filled one, and does nothing on an empty one.
 */
#include "screens/items/enchant/EnchantSlot.h"

#include "data/rules/ItemRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/widgets/StarArea.h"
#include "screens/items/detail/ItemInfoWindow.h"
#include "screens/items/enchant/EnchantStoneWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(EnchantSlot);

void EnchantSlot::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Background, m_EquipState, m_Icon, m_StatName, m_LockSprite, m_EmptySprite, m_StarArea,
                m_CLICKABLE);
    BIND_ACTIONS(layout, OnClickSlot);
}

void EnchantSlot::SetState(bool closed, int64_t itemSid) {
    m_bClose = closed;
    m_nItemSID = itemSid;
    ShowFilled(false);
}

void EnchantSlot::ShowFilled(bool filled) {
    m_Background->SetSprite(filled ? "ItemButton_01" : "ItemButton_03");
    m_EquipState->SetActive(filled);
    m_LockSprite->SetActive(!filled && m_bClose);
    m_EmptySprite->SetActive(!filled && !m_bClose);
}

void EnchantSlot::SetEnchantData(int slot, const Shared<CEnchantData>& enchants) {
    m_nSlot = slot;
    m_hEnchantData = enchants;
    // Slots count from 0 here and from 1 in the enchant data, so slot 2 reads entry 3.
    m_Contents = Enchantment::Read(*enchants, slot + 1);
    if (IsEmpty()) return;

    SessionData& session = SessionData::Instance();
    ShowFilled(true);
    m_StatName->SetText(session.GetStatName(m_Contents.type) + " +" + Util::ToNumber(m_Contents.value));
    m_StarArea->SetStar(m_Contents.grade, SessionData::GetEnchantJewel(m_Contents.jewelType));
    m_Icon->SetSprite(session.GetItemIcon(m_Contents.stone));
}

void EnchantSlot::OnClickSlot() {
    if (!m_CLICKABLE) return;
    if (m_bClose) return ExplainClosed();
    if (!IsEmpty()) ChangeEnchantStone();
}

void EnchantSlot::ExplainClosed() const {
    const Shared<CItemData> item = SessionData::Instance().GetItemData(m_nItemSID);
    // The item is looked up at the click, and may have gone since the slot was drawn.
    if (!item) return;
    const std::string tier = SessionData::GetTierName(item->im_rare_i(), Util::ToInt(item->im_hidden_poten, 0), true);
    MainScene::Instance().ShowMessageBox(GetString("MSG_CLOSED_ENCHANT_SLOT", tier, ItemRules::OpenSlots(*item)));
}

void EnchantSlot::ChangeEnchantStone() {
    // The stone window calls back after each change, so that the item window can follow.
    MainScene::Instance().m_EnchantStoneWindow->ShowEnchantStoneWindow(
        *this, [] { MainScene::Instance().m_ItemInfoWindow->OnEnchantChange(); }, true);
}
