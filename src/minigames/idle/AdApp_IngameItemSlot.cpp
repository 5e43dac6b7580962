/*
 * Shows an item or an empty slot, and empties it on use. The type can be set before the picture,
 * so that a slot counts as taken while its item is still on its way.
 */
#include "minigames/idle/AdApp_IngameItemSlot.h"

#include "battle/flow/items/IngameItemSlotIcon.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(AdApp_IngameItemSlot);

void AdApp_IngameItemSlot::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Background, m_Icon, m_Effect);
    BIND_ACTIONS(layout, OnUseItem);
}

void AdApp_IngameItemSlot::SetItem(eTobbleItemType item, eTobbleCommandType command, bool redraw) {
    m_nItemType = item;
    m_nCommandType = command;
    if (!redraw) return;

    const bool holdsItem = item != eTobbleItemType::None;
    m_Background->SetSprite(holdsItem ? "ItemButton_01" : "ItemButton_02");
    m_Icon->SetActive(holdsItem);
    if (!holdsItem) return;
    m_Icon->SetItem(item, command);
    m_Effect->Play();
}

void AdApp_IngameItemSlot::OnUseItem() {
    // A reserved slot still has its icon hidden, so a tap can't empty it before the item lands.
    if (m_Icon->IsActiveSelf()) Init();
}
