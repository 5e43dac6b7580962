/*
 * Fills one line of the preview card from a single slot of an enchant record, with the stone's
 * picture, the stat's name and its signed value.
 */
#include "screens/items/inventory/ItemPreviewCard_EnchantStat.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/items/enchant/Enchantment.h"

REGISTER_COMPONENT(ItemPreviewCard_EnchantStat);

void ItemPreviewCard_EnchantStat::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_EnchantStone, m_StatName, m_StatValue);
}

void ItemPreviewCard_EnchantStat::SetEchantData(int slot, CEnchantData& enchants) {
    const Enchantment enchantment = Enchantment::Read(enchants, slot);
    SetActive(!enchantment.IsEmpty());
    if (enchantment.IsEmpty()) return;

    SessionData& session = SessionData::Instance();
    m_EnchantStone->SetSprite(session.GetItemIcon(enchantment.stone));
    m_StatName->SetText(session.GetStatName(enchantment.type));
    // A negative number brings its own sign, so only the plus is added: 5 becomes +5, while 0 and
    // -3 stay as they are.
    m_StatValue->SetText((enchantment.value > 0 ? "+" : "") + ToText(enchantment.value));
}
