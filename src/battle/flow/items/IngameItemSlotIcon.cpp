/*
 * Shows the sprite for an item type and remembers whose item it is. The icon can end in a puff of
 * smoke, or destroy itself when disabled if that was asked for.
 */
#include "battle/flow/items/IngameItemSlotIcon.h"

#include "data/Util.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(IngameItemSlotIcon);

void IngameItemSlotIcon::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Icon);
}

std::string IngameItemSlotIcon::SpriteOf(eTobbleItemType item) {
    switch (item) {
        case eTobbleItemType::Potion: return "Item_Potion";
        case eTobbleItemType::Fury: return "Item_Fury";
        case eTobbleItemType::Ice: return "Item_Ice";
        case eTobbleItemType::Lightning: return "Item_Lightning";
        case eTobbleItemType::Shield: return "Item_Shield";
        default: return "";
    }
}

void IngameItemSlotIcon::SetItem(eTobbleItemType item, eTobbleCommandType owner) {
    m_hItemType = item;
    m_hCommandType = owner;
    m_Icon->SetSprite(SpriteOf(item));
}

void IngameItemSlotIcon::Vanish() {
    // Hides the picture alone; the node has to stay until the smoke attached to it has finished,
    // and is then destroyed along with it.
    m_Icon->SetActive(false);
    const auto smoke =
        Util::CreatePrefab("Effect/UIEffectAnimation", GetNode()).GetComponentInChildren<SpriteAnimator>();
    smoke->SetOnComplete([this](const std::string&) { GetNode().Destroy(); });
    smoke->PlayOnce("Smoke");
}

void IngameItemSlotIcon::OnDisable() {
    // An icon that belongs to a slot must leave this flag off, because the slot hides it whenever
    // it becomes empty.
    if (m_bAutoDestruct) GetNode().Destroy();
}
