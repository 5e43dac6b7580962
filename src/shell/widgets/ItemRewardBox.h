#pragma once

#include "data/CommonItemInfo.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

/// One reward in a slot: its icon, its count or level, and a tooltip while it is held.
class ItemRewardBox : public Component {
public:
    void SetItem(const CommonItemInfo& info);
    /// A currency or a consumable.
    void SetItem(int itemCode, int64_t count);

    void Bind(Binder& layout) override;

    Ref<Sprite> m_Sprite;
    Ref<Label> m_TierLabel;
    Ref<Label> m_InfoLabel;

private:
    void SetTooltip(const CommonItemInfo& info);

    Ref<Sprite> m_Face;
};
