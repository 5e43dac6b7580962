/*
 * Fills a label with a stone's icon, name and owned count, and colours the count by its amount.
 * The count is read during the call, so a later change in stock needs another SetEnchantStone to
 * show.
 */
#include "screens/items/enchant/EnchantStoneLabel.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/items/widgets/ItemColors.h"

REGISTER_COMPONENT(EnchantStoneLabel);

void EnchantStoneLabel::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Icon, m_Label, m_ItemCount);
}

void EnchantStoneLabel::SetEnchantStone(int itemCode) {
    SessionData& session = SessionData::Instance();
    const int owned = session.GetConsumableItemCount(itemCode);
    m_Icon->SetSprite(session.GetItemIcon(itemCode));
    m_Label->SetText(session.GetItemName(itemCode));
    m_ItemCount->SetText(Util::ToNumber(owned));
    m_ItemCount->SetColor(ItemColors::OfAmount(owned));
}
