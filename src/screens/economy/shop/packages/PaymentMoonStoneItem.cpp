/*
 * Fills the cell of one moonstone pack and hands the product to the cell's button, which handles
 * the purchase itself.
 */
#include "screens/economy/shop/packages/PaymentMoonStoneItem.h"

#include "data/Util.h"
#include "data/records/player/CPaymentItem.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/economy/shop/packages/PurchaseButton.h"

REGISTER_COMPONENT(PaymentMoonStoneItem);

void PaymentMoonStoneItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ItemCount, m_Button);
}

void PaymentMoonStoneItem::SetItem(const CPaymentItem& hItem) {
    SetActive(true);
    m_Button->SetProduct(hItem);
    // A count of 1200 is formatted as a number and prefixed with "x".
    m_ItemCount->SetText("x" + Util::ToNumber(Util::ToInt(hItem.pi_count, -1)));
}
