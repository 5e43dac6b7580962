#pragma once

#include "engine/core/Text.h"
#include "engine/scene/Component.h"

class Label;
struct CPaymentItem;

/// Starts the store purchase of one product.
class PurchaseButton : public Component {
public:
    /// Takes over the product's code and shows its price.
    void SetProduct(const CPaymentItem& product);
    void SetEnable(bool bEnable);
    void OnStartCharge();

    void Bind(Binder& layout) override;

    Text m_ITEM_CODE;

private:
    void StartCharge();
    void ChooseLeader();

    Ref<Node> m_ReviewArea;
    Ref<Node> m_RealArea;
    Ref<Label> m_PriceLabel;
    bool m_bEnableButton = true;
};
