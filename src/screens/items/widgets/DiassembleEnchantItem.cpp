/*
 * Shows a stack of stones by its picture and count, and remembers both numbers so that the owner
 * can ask for them later.
 */
#include "screens/items/widgets/DiassembleEnchantItem.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(DiassembleEnchantItem);

void DiassembleEnchantItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_StoneSpriteList, m_CountLabel);
    // Not every layout has a name label, so this one may stay unbound and SetItemCode tests it
    // before use.
    BIND_OPTIONAL(layout, m_NameLabel);
}

void DiassembleEnchantItem::SetItemCode(int itemCode, int count) {
    SessionData& session = SessionData::Instance();
    m_nItemCode = itemCode;
    m_nItemCount = count;
    m_StoneSpriteList->SetSprite(session.GetItemIcon(itemCode));
    m_CountLabel->SetText(ToText(count));
    if (m_NameLabel) m_NameLabel->SetText(session.GetItemName(itemCode));
    SetActive(true);
}
