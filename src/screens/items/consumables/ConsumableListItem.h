/*
 * Declares the cell that shows one stack and carries its selection mark.
 */
#pragma once

#include "engine/core/Shared.h"
#include "shell/widgets/SelectableCell.h"

class Label;
class Sprite;
struct CConsumableItemData;

/// The cell of one stack of consumables.
class ConsumableListItem : public SelectableCell {
public:
    void SetItem(const Shared<CConsumableItemData>& stack);
    const Shared<CConsumableItemData>& GetItemData() const { return m_hItemData; }
    bool IsSelect() const override;

    void Bind(Binder& layout) override;

private:
    void Mark(bool selected) override;

    Ref<Sprite> m_ItemSprite;
    Ref<Sprite> m_ButtonBack;
    Ref<Label> m_NameLabel;
    Ref<Label> m_CountLabel;
    Ref<Node> m_Background;
    Ref<Node> m_LEDBox;

    // Null until the first SetItem; IsSelect then answers false and Mark does nothing.
    Shared<CConsumableItemData> m_hItemData;
};
