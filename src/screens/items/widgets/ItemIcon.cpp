/*
 * Draws an item as a tile whose background follows its rarity, with the item's picture and tier
 * text on it.
 */
#include "screens/items/widgets/ItemIcon.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(ItemIcon);

namespace {

constexpr std::array kFaces = {"ItemButton_03", "Slot_Green", "Slot_Blue", "Slot_Violet", "Slot_Gold", "Slot_Red"};

}  // namespace

void ItemIcon::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Face, m_ItemSprite, m_Tier);
}

void ItemIcon::SetItem(const Shared<CItemData>& item) {
    const int rarity = item->im_rare_i();
    // Rarities count from 1 and the faces from 0: 1 gives "ItemButton_03" and 6 gives "Slot_Red".
    // The clamp keeps 0 or 9 inside the array.
    m_Face->SetSprite(kFaces[std::clamp(rarity, 1, Count(kFaces)) - 1]);
    m_ItemSprite->SetSprite(SessionData::GetItemObjectIcon(item));
    m_Tier->SetText(SessionData::GetTierName(rarity, Util::ToInt(item->im_hidden_poten, 0), true));
}
