#pragma once

#include <string>

#include "battle/flow/box/TobbleCommand.h"
#include "engine/scene/Component.h"

class Sprite;

/// The picture of a battle item, in its slot or in flight.
class IngameItemSlotIcon : public Component {
public:
    static std::string SpriteOf(eTobbleItemType item);

    void SetItem(eTobbleItemType item, eTobbleCommandType owner);
    eTobbleItemType GetItemType() const { return m_hItemType; }
    eTobbleCommandType GetCommandType() const { return m_hCommandType; }
    /// It then destroys itself when it is hidden.
    void SetAutoDestruct(bool destruct) { m_bAutoDestruct = destruct; }
    /// Goes up in smoke.
    void Vanish();

    void Bind(Binder& layout) override;

    Ref<Sprite> m_Icon;

private:
    void OnDisable() override;

    bool m_bAutoDestruct = false;
    eTobbleItemType m_hItemType = eTobbleItemType::None;
    eTobbleCommandType m_hCommandType = eTobbleCommandType::None;
};
