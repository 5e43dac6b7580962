#pragma once

#include <vector>

#include "data/enums/eEquipItemType.h"
#include "data/enums/eItemSort.h"
#include "engine/core/Shared.h"
#include "screens/items/inventory/eItemObjectListMode.h"
#include "shell/widgets/SelectableList.h"

class HeroTabButton;
class ItemObjectListItem;
struct CHeroData;
struct CItemData;

/// The tabs of the equipment inventory.
enum class eItemObjectType { None = 0, Equip = 1, Unequip = 2 };

/// The inventory's grid of equipment, with its tabs and what can be done to several pieces at once.
class ItemObjectList : public SelectableList {
public:
    /// With a hero, the special items of other heroes are left out.
    void Init(Action onPick, eItemObjectListMode mode, const Shared<CHeroData>& hero, eEquipItemType filter);
    void SetListData(eItemObjectType tab, eEquipItemType filter);
    void Refresh(bool resetScroll);
    void SetSortType(eItemSort key) { m_hItemSortType = key; }
    eItemSort GetSortType() const { return m_hItemSortType; }
    void OnFilterAll() { ShowTab(eItemObjectType::None); }
    void OnFilterEquip() { ShowTab(eItemObjectType::Equip); }
    void OnFilterUnEquip() { ShowTab(eItemObjectType::Unequip); }

    const Shared<CItemData>& GetCurrentItemData() const { return m_CurrentItemData; }
    void ClearSelection() { m_CurrentItemData = nullptr; }

    // ItemObjectListSelection.cpp
    void OnLockItem();
    void OnDiassembleItem();
    /// Marks every spare piece up to this rarity on which no work has been done.
    void SelectEquipments(int maxRarity);

    void Bind(Binder& layout) override;

    std::vector<Shared<CItemData>> m_ListData;

private:
    void ShowTab(eItemObjectType tab);
    bool Admits(const CItemData& item) const;
    void ShowCounters();
    void SetItemData(ItemObjectListItem& cell, int index);

    // ItemObjectListSelection.cpp
    std::vector<Shared<CItemData>> MarkedItems() const;
    int CountMarked() const override;
    void UnmarkAll() override;
    bool IsFirstMarkedLocked() const override;
    void FinishSelection();

    Ref<HeroTabButton> m_TabButton_All;
    Ref<HeroTabButton> m_TabButton_Equip;
    Ref<HeroTabButton> m_TabButton_Unequip;
    Ref<Node> m_EmptyItemMessage;

    Action OnSelectItem;
    eItemObjectListMode m_hMode = eItemObjectListMode::None;
    Shared<CItemData> m_CurrentItemData;
    Shared<CHeroData> m_hHeroData;
    eItemObjectType m_hItemEquipType = eItemObjectType::None;
    eEquipItemType m_hItemFilter = eEquipItemType::None;
    eItemSort m_hItemSortType = eItemSort::CP;
};
