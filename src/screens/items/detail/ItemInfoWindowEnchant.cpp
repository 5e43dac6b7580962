// The six enchant slots, and filling the next one.

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ItemRequests.h"
#include "screens/items/detail/ItemInfoWindow.h"
#include "screens/items/detail/SendUnderHammer.h"
#include "screens/items/enchant/EnchantSlot.h"
#include "screens/items/enchant/SelectEnchantStoneWindow.h"
#include "screens/items/enchant/StoneStock.h"
#include "screens/items/widgets/ItemIcon.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/widgets/ScrollList.h"

// Ties the layout's nodes and buttons to this part of the window; the fields listed here are the
// ones that UpdateEnchant and SetEnchantStone write to.
void ItemInfoWindow::BindEnchant(Binder& layout) {
    BIND_FIELDS(layout, m_EnchantSlotList, m_EnchantStoneNameLabel, m_EnchantStoneSprite, m_AdvancedPriceLabel,
                m_SelectEnchantStoneWindow);
    BIND_ACTIONS(layout, OnSelectEnchantStone, OnEnchantNormal, OnEnchantAdvance);
}

// Each slot is first reset by SetState, because SetEnchantData returns early for an empty slot and
// would leave the look of a stone shown before. If OpenSlots gives 4, indexes 0 to 3 are open, and
// 4 and 5 are closed.
void ItemInfoWindow::UpdateEnchant() {
    const Shared<CEnchantData> enchants = SessionData::Instance().GetEnchantData(m_nItemSID);
    for (int index = 0; index < Count(m_EnchantSlotList); ++index) {
        m_EnchantSlotList[index]->SetState(index >= ItemRules::OpenSlots(*m_ItemData), m_nItemSID);
        m_EnchantSlotList[index]->SetEnchantData(index, enchants);
    }
    // The first run picks a default stone and sets the flag. Later runs keep the current code, so
    // a redraw does not undo the player's choice.
    const bool chosen = std::exchange(m_bSetDefaultStone, true);
    SetEnchantStone(chosen ? m_nCurrentEnchantStoneCode
                           : StoneStock::FindLastRestEnchantStoneCode(ItemRules::kEnchantStoneBase));
}

void ItemInfoWindow::SetEnchantStone(int stoneCode) {
    m_nCurrentEnchantStoneCode = stoneCode;
    StoneStock::Show(stoneCode, *m_EnchantStoneSprite, *m_EnchantStoneNameLabel);
    m_AdvancedPriceLabel->SetText(ToText(ItemRules::AdvancedEnchantPrice(stoneCode)));
    if (!m_ItemData->IsPellowItem()) return;
    const std::string need = GetString("LABEL_NEED_COUNT", ItemRules::EnchantStones(*m_ItemData));
    // The count is appended to the text already in the label, so Show has to write the name afresh
    // first, or the suffixes would pile up.
    m_EnchantStoneNameLabel->SetText(m_EnchantStoneNameLabel->GetText() + " (" + need + ")");
}

void ItemInfoWindow::OnSelectEnchantStone() {
    m_SelectEnchantStoneWindow->ShowSelectEnchantStoneWindow(m_nCurrentEnchantStoneCode, [this](int stoneCode) {
        // A code of zero or less leaves the current stone as it was.
        if (stoneCode > 0) SetEnchantStone(stoneCode);
    });
}

void ItemInfoWindow::OnEnchantNormal() {
    AskThen(m_bNormalAsk, "#MSG_NORMAL_ENCHANT", [this] { EnchantItemInfo(false); });
}

void ItemInfoWindow::OnEnchantAdvance() {
    const int price = ItemRules::AdvancedEnchantPrice(m_nCurrentEnchantStoneCode);
    AskThen(m_bAdvancedAsk, GetString("MSG_CONFIRM_ENCHANT", price), [this] { EnchantItemInfo(true); });
}

void ItemInfoWindow::EnchantItemInfo(bool advanced) {
    // The page must be at rest before the hammer is placed over it.
    m_Scroller->ResetScroll();
    // The hammer goes over the first empty slot, or over the item's icon if none is empty. This is
    // just a place to draw it: the slot that was really filled comes with the reply.
    const auto empty = std::ranges::find_if(m_EnchantSlotList, [](const auto& slot) { return slot->IsEmpty(); });
    Node& anvil = empty == m_EnchantSlotList.end() ? m_Icon->GetNode() : (*empty)->GetNode();

    CEnchantItemInfo request;
    request.m_nAdvenced = advanced ? "1" : "0";
    request.m_nItemSID = ToText(m_nItemSID);
    request.m_nStoneCode = ToText(m_nCurrentEnchantStoneCode);
    SendUnderHammer(&Server::EnchantItem, request, anvil,
                    [this](const CEnchantItemInfoResultData& reply) { ApplyEnchant(reply); });
}

void ItemInfoWindow::ApplyEnchant(const CEnchantItemInfoResultData& reply) {
    SessionData& session = SessionData::Instance();
    session.UpdateItem(reply.ITEM_RESULT);
    session.SetQuestInfo(reply.QUEST_INFO);

    // The reply counts slots from 1, so slot 3 is index 2. A missing result becomes 0, hence index
    // -1, and fails the check below, which is what allows ENCHANT_RESULT to be dereferenced inside
    // it.
    const int slotNumber = reply.ENCHANT_RESULT ? Util::ToInt(reply.ENCHANT_RESULT->ec_slot_num, 0) : 0;
    if (HasIndex(m_EnchantSlotList, slotNumber - 1)) {
        session.GetEnchantData(m_nItemSID)->SetEnchantData(*reply.ENCHANT_RESULT);
        m_ItemData->set_im_enchant_i(slotNumber);
        Util::CreatePrefab("Effect/EnchantEffect_Slot", m_EnchantSlotList[slotNumber - 1]->GetNode());
    }
    // Comes after the session and the item have been changed, so that the redraw shows the new
    // values.
    ShowUpgrade();
    Util::CreatePrefab("Effect/EnchantEffect", m_Icon->GetNode());
    AudioPlayer::Instance().LevelUpHero();
}
