#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// One item of a bundle: its icon, count and name.
class ConsumableItemForShop : public Component {
public:
    void SetItem(int nItemCode, int nItemCnt);

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_ItemSprite;
    Ref<Label> m_ItemCntLabel;
    Ref<Label> m_ItemNameLabel;
};
