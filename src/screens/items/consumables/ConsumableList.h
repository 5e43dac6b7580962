/*
 * Declares the consumable grid together with the state that outlives one listing: tab, code
 * filter, exceptions and sort key. Each rebuild starts from these, so the setters and tab handlers
 * change a part and leave the rest as it was.
 */
#pragma once

#include <vector>

#include "data/enums/eConsumableSort.h"
#include "data/enums/eConsumableType.h"
#include "engine/core/Shared.h"
#include "screens/items/consumables/eConsumableListMode.h"
#include "shell/widgets/SelectableList.h"

class ConsumableListItem;
class HeroTabButton;
struct CConsumableItemData;

/// The inventory's grid of consumables, with its tabs and the sale of several stacks at once.
class ConsumableList : public SelectableList {
public:
    using Stacks = std::vector<Shared<CConsumableItemData>>;

    /// Stacks with the code of one in `except` are counted but not listed.
    void Init(Action onPick, eConsumableListMode mode, Stacks except);
    /// A `filter` other than 0 lists that code alone.
    void SetListData(eConsumableType tab, int filter);
    // Lists again with the stored tab and filter; pass false to leave the scroll position alone.
    void Refresh(bool resetScroll);
    // Only stores the key. The order on screen changes at the next SetListData or Refresh.
    void SetSortType(eConsumableSort key) { m_hItemSortType = key; }
    eConsumableSort GetSortType() const { return m_hItemSortType; }
    void OnFilterAll() { ShowTab(eConsumableType::None); }
    void OnFilterExchange() { ShowTab(eConsumableType::Special); }
    void OnFilterUse() { ShowTab(eConsumableType::Normal); }

    // Null until a stack is picked and after ClearSelection, so callers must test it.
    const Shared<CConsumableItemData>& GetCurrentItemData() const { return m_CurrentItemData; }
    void ClearSelection() { m_CurrentItemData = nullptr; }
    void OnSellItem();

    void Bind(Binder& layout) override;

    // Shares its stacks with the session, so a mark set here is seen there too. Cells are filled
    // by index into this order.
    Stacks m_ListData;

private:
    void ShowTab(eConsumableType tab);
    bool Admits(const CConsumableItemData& stack) const;
    void ShowCounters();
    void SetItemData(ConsumableListItem& cell, int index);
    int CountMarked() const override;
    void UnmarkAll() override;
    void SellItemInfo(const std::vector<int64_t>& serials);

    Ref<HeroTabButton> m_TabButton_All;
    Ref<HeroTabButton> m_TabButton_Exchange;
    Ref<HeroTabButton> m_TabButton_Use;
    Ref<Node> m_EmptyItemMessage;

    Action OnSelectItem;
    eConsumableListMode m_hMode = eConsumableListMode::None;
    Shared<CConsumableItemData> m_CurrentItemData;
    // None stands for the tab that lists every type.
    eConsumableType m_hItemEquipType = eConsumableType::None;
    int m_nItemFilter = 0;
    // Compared by im_code, not by serial.
    Stacks m_hExceptItemList;
    eConsumableSort m_hItemSortType = eConsumableSort::TP;
};
