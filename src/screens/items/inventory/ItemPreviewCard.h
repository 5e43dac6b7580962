#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/enums/eEquipItemType.h"
#include "data/enums/eItemPreviewCardMode.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class ItemIcon;
class ItemPreviewCard_EnchantStat;
class Label;
class Sprite;
struct CItemData;

enum class eItemPreviewCardResult {
    None = 0,
    Equip = 1,    // an equip request has succeeded
    Close = 2,    // the item's detail window is opening
    Refresh = 3,  // and has closed again
};

/// An item beside another to compare it with, and the button that puts it on or takes it off.
class ItemPreviewCard : public Component {
public:
    using Callback = std::function<void(ItemPreviewCard&)>;

    /// Without an item the card shows the empty `slot`; None keeps the last one's picture.
    void SetItem(const Shared<CItemData>& item, int64_t heroSid, Callback onReport,
                 eEquipItemType slot = eEquipItemType::None);
    void SetMode(eItemPreviewCardMode mode);
    const Shared<CItemData>& GetItemData() const { return m_hItemData; }
    /// Turns green what is higher than the target's, and red what is lower.
    void CompareItem(const Shared<CItemData>& target);
    void OnEquipItem();
    void ShowItemDetail();

    void Bind(Binder& layout) override;

    /// Why the callback is running.
    eItemPreviewCardResult m_Result = eItemPreviewCardResult::None;
    Ref<Node> m_EquipButton;

private:
    void ShowStats();
    void ShowEnchants();
    void Report(eItemPreviewCardResult result);
    void OnDetailClosed();

    Ref<Node> m_ContentsArea;
    Ref<Node> m_EmptyArea;
    Ref<Sprite> m_EmptySprite;
    Ref<ItemIcon> m_Icon;
    Ref<Label> m_ItemNameLabel;
    /// The level.
    Ref<Label> m_NameLabel;
    Ref<Label> m_CP;
    Ref<Label> m_BaseStatName1;
    Ref<Label> m_BaseStatName2;
    Ref<Label> m_BaseStatValue1;
    Ref<Label> m_BaseStatValue2;
    Ref<Label> m_SpecialStatLabel1;
    Ref<Label> m_SpecialStatLabel2;
    Ref<Label> m_EquipLabel;
    Ref<Node> m_EmptyEnchant;
    Ref<Node> m_EnchantArea;
    std::vector<Ref<ItemPreviewCard_EnchantStat>> m_EnchantStatList;

    Shared<CItemData> m_hItemData;
    int64_t m_nHeroSID = 0;
    eItemPreviewCardMode m_hEquipType = eItemPreviewCardMode::None;
    Callback OnClose;
};
