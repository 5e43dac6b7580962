/*
 * Draws one slot of a work table and passes its taps on. The sign of the item code carries the
 * slot's state, and SetItemCode picks the area to show from it. SetMode then overrides that choice
 * while the table works or holds products, so it has to be called after SetItemCode, and after
 * SetLock if the lock has changed.
 */
#include "screens/items/craft/ItemSlot_WorkTable.h"

#include "data/SessionData.h"
#include "data/rules/CraftRules.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/labels/ConsumableLook.h"

REGISTER_COMPONENT(ItemSlot_WorkTable);

void ItemSlot_WorkTable::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ItemArea_Ready, m_ItemArea_Complete, m_ItemArea_Get, m_ItemIcon_Ready, m_ItemIcon_Complete,
                m_ItemIcon_Get, m_CountLabel_Ready, m_CountLabel_Get, m_LoadingIcon);
    BIND_ACTIONS(layout, OnTouchIcon);
}

// Code 12 shows the ready area and takes taps, -12 shows the same material as given, and 0 hides
// all three areas.
void ItemSlot_WorkTable::SetItemCode(int itemCode, Action onTap, int slotId) {
    m_nItemCode = itemCode;
    m_hDelegate = std::move(onTap);
    m_nSlotID = slotId;
    m_ItemArea_Ready->SetActive(itemCode > 0);
    m_ItemArea_Complete->SetActive(itemCode < 0);
    m_ItemArea_Get->SetActive(false);
    // A material given already, or no material at all, leaves nothing to do: the slot then takes no tap.
    GetComponent<Button>()->SetEnabled(itemCode >= 1);
    if (itemCode == 0) return;

    for (const auto& icon : {m_ItemIcon_Ready, m_ItemIcon_Complete, m_ItemIcon_Get}) icon->SetSprite(IconName());
    ShowCounts();
}

void ItemSlot_WorkTable::ShowCounts() {
    const SessionData& session = SessionData::Instance();
    m_CountLabel_Get->SetText("x" + ToText(CraftRules::Yield(session.GetEventRatio("CRAFTX"))));

    // The sign only marks a given material, so the tables and the bag are asked for the plain
    // code.
    const int code = std::abs(m_nItemCode);
    const auto row = session.GetConsumableItemCode(code);
    // Without a table row the needed amount is unknown, and the ready label keeps its earlier
    // text.
    if (!row) return Log::Error("Item code not found - {}", code);
    const int needed = CraftRules::PiecesNeeded(*row);
    const bool enough = session.GetConsumableItemCount(code) >= needed;
    // The bracketed codes colour the label: green once the bag holds enough pieces, white before
    // that.
    m_CountLabel_Ready->SetText(fmt::format("{}x{}[-]", enough ? "[00FF00]" : "[FFFFFF]", needed));
}

void ItemSlot_WorkTable::SetMode(eWorkTableSlotStatus status) {
    // Any other status keeps the areas as SetItemCode left them.
    if (status != eWorkTableSlotStatus::Process && status != eWorkTableSlotStatus::Result) return;
    m_ItemArea_Ready->SetActive(false);
    m_ItemArea_Complete->SetActive(false);
    // The product of a locked slot is on its way to the bag.
    m_ItemArea_Get->SetActive(status == eWorkTableSlotStatus::Result && m_nItemCode > 0 && !m_bLock);
}

// Changes just the flag and the loading icon; the product area follows at the next SetMode.
void ItemSlot_WorkTable::SetLock(bool lock) {
    m_bLock = lock;
    m_LoadingIcon->SetActive(lock);
}

std::string ItemSlot_WorkTable::IconName() const {
    return ConsumableIcon(std::abs(m_nItemCode));
}

void ItemSlot_WorkTable::OnTouchIcon() {
    if (m_nItemCode >= 1) Invoke(m_hDelegate);
}
