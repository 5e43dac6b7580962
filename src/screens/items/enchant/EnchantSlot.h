#pragma once

#include <cstdint>

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"
#include "screens/items/enchant/Enchantment.h"

class Label;
class Sprite;
class StarArea;

/// One of an item's six enchant slots: closed, empty, or holding a stone.
class EnchantSlot : public Component {
public:
    /// Draws the slot as empty, or as closed to an item of this rarity.
    void SetState(bool closed, int64_t itemSid);
    /// `slot` counts from 0.
    void SetEnchantData(int slot, const Shared<CEnchantData>& enchants);

    bool IsEmpty() const { return m_Contents.IsEmpty(); }
    const Enchantment& Contents() const { return m_Contents; }
    const Shared<CEnchantData>& GetEnchantData() const { return m_hEnchantData; }
    int GetSlot() const { return m_nSlot; }

    void OnClickSlot();

    void Bind(Binder& layout) override;

    Ref<Label> m_StatName;
    bool m_CLICKABLE = true;

private:
    void ShowFilled(bool filled);
    void ExplainClosed() const;
    void ChangeEnchantStone();

    Ref<Sprite> m_Background;
    /// All that only a filled slot shows.
    Ref<Node> m_EquipState;
    Ref<Sprite> m_Icon;
    Ref<Node> m_LockSprite;
    Ref<Node> m_EmptySprite;
    Ref<StarArea> m_StarArea;

    int64_t m_nItemSID = 0;
    Shared<CEnchantData> m_hEnchantData;
    Enchantment m_Contents;
    int m_nSlot = 0;
    bool m_bClose = true;
};
