#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// A stack of stones in a slot, with its count and perhaps its name.
class DiassembleEnchantItem : public Component {
public:
    /// Also shows the slot.
    void SetItemCode(int itemCode, int count);
    int GetItemCode() const { return m_nItemCode; }
    int GetItemCount() const { return m_nItemCount; }

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_StoneSpriteList;
    Ref<Label> m_CountLabel;
    Ref<Label> m_NameLabel;

    int m_nItemCode = 0;
    int m_nItemCount = 0;
};
