/*
 * Compares the stock of one material with the need, and shows a tick when it suffices or the price
 * of the shortfall when it does not. SetItem keeps the code and the shortfall, which the building
 * popup reads back for its purchase request.
 */
#include "screens/economy/shop/widgets/ConsumableItem_Counter.h"

#include "data/SessionData.h"
#include "data/rules/ShopRules.h"
#include "data/tables/rows/ConsumableItemCode.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(ConsumableItem_Counter);

void ConsumableItem_Counter::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Icon, m_Counter, m_Check, m_BuyButton, m_BuyPrice);
}

void ConsumableItem_Counter::SetItem(int nItemCode, int nNeedCount) {
    m_nItemCode = nItemCode;
    SetActive(nItemCode >= 1);
    if (nItemCode < 1) return;

    const SessionData& session = SessionData::Instance();
    const int owned = session.GetConsumableItemCount(nItemCode);
    // Stops at zero: a need of 10 gives 6 with 4 owned, and 0 with 12 owned.
    m_nItemNeed = std::max(0, nNeedCount - owned);
    const bool isShort = m_nItemNeed > 0;

    m_Icon->SetSprite(session.GetItemIcon(nItemCode, 0, 1));
    m_Counter->SetText(fmt::format("[{}]{}[-]/{}", isShort ? "FF0000" : "FFFFFF", owned, nNeedCount));
    m_Check->SetActive(!isShort);

    const auto row = session.GetConsumableItemCode(nItemCode);
    // Without a table row there is no price to show, so the button stays hidden even when material
    // is short.
    m_BuyButton->SetActive(isShort && row);
    if (row) m_BuyPrice->SetText(ToText(ShopRules::MissingMaterialPrice(Util::ToInt(row->im_cash, -1), m_nItemNeed)));
}
