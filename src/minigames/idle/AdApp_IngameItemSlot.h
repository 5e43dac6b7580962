#pragma once

#include "battle/flow/box/TobbleCommand.h"
#include "engine/scene/Component.h"

class IngameItemSlotIcon;
class ParticleEmitter;
class Sprite;

/// One of the idle game's three item slots. Using an item only empties the slot.
class AdApp_IngameItemSlot : public Component {
public:
    eTobbleItemType ITEM_TYPE() const { return m_nItemType; }
    eTobbleCommandType COMMAND_TYPE() const { return m_nCommandType; }

    /// Without `redraw` the slot is only reserved, for an item on its way.
    void SetItem(eTobbleItemType item, eTobbleCommandType command, bool redraw);
    void Init() { SetItem(eTobbleItemType::None, eTobbleCommandType::None, true); }
    void OnUseItem();

    void Bind(Binder& layout) override;

private:
    void Start() override { Init(); }

    eTobbleItemType m_nItemType = eTobbleItemType::None;
    eTobbleCommandType m_nCommandType = eTobbleCommandType::None;
    Ref<Sprite> m_Background;
    Ref<IngameItemSlotIcon> m_Icon;
    Ref<ParticleEmitter> m_Effect;
};
