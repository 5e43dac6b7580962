/*
 * Fills one of three doors with a prize and opens it, shuts them together, and reports whether one
 * is open.
 */
#include "screens/economy/shop/widgets/AdBox.h"

#include "battle/flow/box/TobbleBoxSlot.h"
#include "data/rules/ShopRules.h"
#include "engine/core/Text.h"
#include "engine/layout/Binder.h"

REGISTER_COMPONENT(AdBox);

void AdBox::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_SlotList);
}

void AdBox::Open(int nSlot, int nType, float fSpeed) {
    TobbleBoxSlot& door = *m_SlotList.at(nSlot);
    // The door gets its contents before it opens. Type 2 passes "Shop_Item2" with its prize behind
    // a plus sign.
    door.SetCustomData("Shop_Item" + ToText(nType), "+" + ToText(ShopRules::FreeItemPrize(nType)));
    door.Open(fSpeed);
}

void AdBox::CloseAll(bool bImmediately) {
    for (const Ref<TobbleBoxSlot>& door : m_SlotList) door->Close(bImmediately);
}

bool AdBox::IsOpend() const {
    return std::ranges::any_of(m_SlotList, [](const Ref<TobbleBoxSlot>& door) { return door->IsOpen(); });
}
