#pragma once

#include "engine/scene/Component.h"

class Label;
class PurchaseButton;
struct CPaymentItem;

/// The cell of one moonstone pack.
class PaymentMoonStoneItem : public Component {
public:
    /// Shows the cell, whose button then buys this pack.
    void SetItem(const CPaymentItem& hItem);

    void Bind(Binder& layout) override;

private:
    Ref<Label> m_ItemCount;
    Ref<PurchaseButton> m_Button;
};
