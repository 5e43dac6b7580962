#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;
struct CEnchantData;

/// One enchant slot as a line of an item's preview card.
class ItemPreviewCard_EnchantStat : public Component {
public:
    /// `slot` runs from 1 to 6; an empty one hides the line.
    void SetEchantData(int slot, CEnchantData& enchants);

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_EnchantStone;
    Ref<Label> m_StatName;
    Ref<Label> m_StatValue;
};
