#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
struct CItemData;

/// A piece of equipment on a tile in the colour of its rarity.
class ItemIcon : public Component {
public:
    void SetItem(const Shared<CItemData>& item);

    void Bind(Binder& layout) override;

    Ref<Sprite> m_ItemSprite;

private:
    Ref<Sprite> m_Face;
    Ref<Label> m_Tier;
};
