/*
 * Holds one item and the side it belongs to, and gives it to the command box when pressed. A slot
 * can be reserved first and filled later by a second SetItem call with the refresh flag.
 */
#include "battle/flow/items/IngameItemSlot.h"

#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/items/IngameItemSlotIcon.h"
#include "data/SessionData.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Sprite.h"
#include "shell/widgets/TooltipLauncher.h"

REGISTER_COMPONENT(IngameItemSlot);

void IngameItemSlot::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Background, m_Icon, m_Effect);
    BIND_OPTIONAL(layout, m_TooltipLauncher, m_TobbleBox);
    BIND_ACTIONS(layout, OnUseItem);
}

void IngameItemSlot::Init() {
    SetItem(eTobbleItemType::None, eTobbleCommandType::None, true);
}

void IngameItemSlot::SetItem(eTobbleItemType item, eTobbleCommandType owner, bool bItemRefresh) {
    ITEM_TYPE = item;
    COMMAND_TYPE = owner;
    if (m_TooltipLauncher) m_TooltipLauncher->m_strText = SessionData::Instance().GetIngameItemDesc(item);
    // A reserved slot already has its type and tooltip, but an empty one keeps its icon hidden,
    // and UseItem refuses it for that reason.
    if (!bItemRefresh) return;

    const bool holding = item != eTobbleItemType::None;
    m_Background->SetSprite(holding ? "ItemButton_01" : "ItemButton_02");
    // An empty slot has nothing to use, and takes no press.
    if (const Ref<Button> button = GetComponent<Button>()) button->SetEnabled(holding);
    m_Icon->SetItem(item, owner);
    m_Icon->SetActive(holding);
    m_Effect->Rewind();
    if (holding) m_Effect->Play();
}

void IngameItemSlot::UseItem() {
    if (!m_Icon->IsActiveSelf()) return;
    // The slot is emptied only if the box accepts the item; with no box bound it is simply
    // emptied.
    if (!m_TobbleBox || m_TobbleBox->UseItem(ITEM_TYPE, COMMAND_TYPE)) Init();
}
