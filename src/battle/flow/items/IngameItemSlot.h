#pragma once

#include "battle/flow/box/TobbleCommand.h"
#include "engine/scene/Component.h"

class IngameItemSlotIcon;
class ParticleEmitter;
class Sprite;
class TobbleBox;
class TooltipLauncher;

/// One of the three places where a side keeps a rolled item until it is used.
class IngameItemSlot : public Component {
public:
    void Init();
    /// Without `bItemRefresh` the slot is only reserved, for an item that is still on its way.
    void SetItem(eTobbleItemType item, eTobbleCommandType owner, bool bItemRefresh);
    void OnUseItem() { UseItem(); }
    void UseItem();

    void Bind(Binder& layout) override;

    eTobbleItemType ITEM_TYPE = eTobbleItemType::None;
    eTobbleCommandType COMMAND_TYPE = eTobbleCommandType::None;

private:
    void Awake() override { Init(); }

    Ref<Sprite> m_Background;
    Ref<IngameItemSlotIcon> m_Icon;
    Ref<TooltipLauncher> m_TooltipLauncher;
    Ref<ParticleEmitter> m_Effect;
    Ref<TobbleBox> m_TobbleBox;
};
