/*
 * Gives a cell its sticker number, its callback and its sprite, whose name is the number itself:
 * sticker 3 shows sprite `3`.
 */
#include "screens/social/clans/chat/StickerListItem.h"

#include "engine/core/Text.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(StickerListItem);

void StickerListItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_StickerIcon);
    BIND_ACTIONS(layout, OnSelectSticker);
}

void StickerListItem::SetIdx(int sticker, std::function<void(int)> onSelect) {
    m_nStickerIdx = sticker;
    m_hDelegate = std::move(onSelect);
    m_StickerIcon->SetSprite(ToText(sticker));
}
