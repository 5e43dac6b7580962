#pragma once

#include <functional>

#include "data/enums/eEquipItemType.h"
#include "data/enums/eItemObjectDisplayMode.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
class StarArea;
struct CHeroData;
struct CItemData;

enum class eCharacterItemClickMode { None = 0, Click = 1, LongPress = 2 };

/// One equipment slot of a hero or of the creature, which marks itself when something better lies in the bag.
class CharacterItem : public Component {
public:
    /// Reads `m_ClickMode` to tell a tap from a long press.
    using OnClick = std::function<void(CharacterItem&)>;

    static inline eItemObjectDisplayMode DISPLAY_MODE = eItemObjectDisplayMode::Normal;

    /// Set `m_ItemType` first. An empty slot has no item, and the creature's no hero.
    void SetItem(const Shared<CItemData>& item, int slotId, OnClick onClick, const Shared<CHeroData>& hero);
    const Shared<CItemData>& GetItemData() const { return m_hItemData; }
    bool CheckRecommandItem() const;
    /// Where effects on the slot belong.
    Node& IconNode() const { return *m_IconArea; }

    void Bind(Binder& layout) override;

    eEquipItemType m_ItemType = eEquipItemType::None;
    int m_nSlotID = 0;
    eCharacterItemClickMode m_ClickMode = eCharacterItemClickMode::None;

private:
    void Awake() override;
    bool IsBetter(const CItemData& other) const;
    void ShowItem(bool show);
    void ShowEmptySlot();
    void UpdateItemOption();
    void UpdateBelongColorState();
    void OnClickItem() { Report(eCharacterItemClickMode::Click); }
    void OnHoldItem() { Report(eCharacterItemClickMode::LongPress); }
    void Report(eCharacterItemClickMode mode);

    Ref<Node> m_IconArea;
    Ref<Sprite> m_ItemSprite;
    Ref<Label> m_Level;
    Ref<Label> m_ExtraOption;
    Ref<Label> m_Tier;
    Ref<StarArea> m_StarArea;
    Ref<Node> m_RecommandMark;
    Ref<Node> m_SREffect;
    Ref<Node> m_EmptyPlus;
    Ref<Node> m_LockEffect;

    OnClick m_hDelegate;
    Shared<CItemData> m_hItemData;
    Shared<CHeroData> m_hHeroData;
};
