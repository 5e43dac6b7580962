#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// A stone's icon and name, and how many of it the player has.
class EnchantStoneLabel : public Component {
public:
    void SetEnchantStone(int itemCode);

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_Icon;
    Ref<Label> m_Label;
    Ref<Label> m_ItemCount;
};
