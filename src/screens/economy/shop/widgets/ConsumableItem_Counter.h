#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// One material of a cost: the stock against the need, and a tick or a button that buys the rest.
class ConsumableItem_Counter : public Component {
public:
    /// A code below 1 hides the counter.
    void SetItem(int nItemCode, int nNeedCount);
    /// How many are missing.
    int GetItemNeedCnt() const { return m_nItemNeed; }
    int GetItemCode() const { return m_nItemCode; }

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_Icon;
    Ref<Label> m_Counter;
    Ref<Node> m_Check;
    Ref<Node> m_BuyButton;
    Ref<Label> m_BuyPrice;
    int m_nItemNeed = 0;
    int m_nItemCode = 0;
};
