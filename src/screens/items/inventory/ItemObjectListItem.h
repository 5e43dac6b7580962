#pragma once

#include "data/enums/eItemObjectDisplayMode.h"
#include "engine/core/Shared.h"
#include "shell/widgets/SelectableCell.h"

class ItemIcon;
class Label;
class Sprite;
class StarArea;
struct CItemData;

/// The card of one piece of equipment, in the inventory or wherever else one is shown.
class ItemObjectListItem : public SelectableCell {
public:
    /// Whether the cards show names or options.
    static inline eItemObjectDisplayMode DISPLAY_MODE = eItemObjectDisplayMode::Normal;

    /// Shows the power that was last worked out for the item.
    void SetItem(const Shared<CItemData>& item, bool basePower = false);
    void UpdateData();
    const Shared<CItemData>& GetItemData() const { return m_hItemData; }
    bool IsSelect() const override;

    void Bind(Binder& layout) override;

    bool ENABLE_DISPLAY_MODE = true;

private:
    void Mark(bool selected) override;
    void ShowMarks();
    void ShowName();
    void ShowSelection();
    void CheckRed();

    Ref<Node> m_ContentsArea;
    Ref<ItemIcon> m_Icon;
    Ref<Label> m_NameLabel;
    Ref<Node> m_OptionArea;
    Ref<Label> m_OptionLabel;
    Ref<Label> m_OptionLabel_Extra;
    Ref<Label> m_CP;
    Ref<StarArea> m_StarArea;
    Ref<Node> m_Background;
    Ref<Node> m_EquipState;
    Ref<Sprite> m_LockIcon;
    Ref<Sprite> m_HeroSprite;

    Shared<CItemData> m_hItemData;
    bool m_bBasePower = false;
};
