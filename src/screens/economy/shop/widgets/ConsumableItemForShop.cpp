/*
 * Looks up an item's icon and name in the session data by its code and shows them with the count.
 */
#include "screens/economy/shop/widgets/ConsumableItemForShop.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/widgets/TooltipLauncher.h"

REGISTER_COMPONENT(ConsumableItemForShop);

void ConsumableItemForShop::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ItemSprite, m_ItemCntLabel, m_ItemNameLabel);
}

// Each call overwrites icon, count, tooltip and name, so a widget can be used again for another
// item.
void ConsumableItemForShop::SetItem(int nItemCode, int nItemCnt) {
    SessionData& session = SessionData::Instance();
    m_ItemSprite->SetSprite(session.GetItemIcon(nItemCode, 0, 1));
    m_ItemCntLabel->SetText(Util::ToNumber(nItemCnt));
    TooltipLauncher::ShowCount(GetNode(), nItemCnt);
    m_ItemNameLabel->SetText(session.GetItemName(nItemCode));
}
