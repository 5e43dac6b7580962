/*
 * Builds the list from the session's items through a tab, a type filter and an optional hero, then
 * sorts it and fills the cells. Tab changes and refreshes go through SetListData, which stores the
 * tab and type it is given, so a later Refresh repeats them. The sort key is only stored when set
 * and takes effect at the next rebuild. A picked cell's item becomes m_CurrentItemData before the
 * callback runs, so the callback can read it.
 */
#include "screens/items/inventory/ItemObjectList.h"

#include "data/SessionData.h"
#include "data/rules/ItemRules.h"
#include "engine/layout/Binder.h"
#include "screens/heroes/widgets/HeroTabButton.h"
#include "screens/items/inventory/ItemObjectListItem.h"

REGISTER_COMPONENT(ItemObjectList);

void ItemObjectList::Bind(Binder& layout) {
    SelectableList::Bind(layout);
    BIND_FIELDS(layout, m_TabButton_All, m_TabButton_Equip, m_TabButton_Unequip, m_EmptyItemMessage);
    BIND_ACTIONS(layout, OnFilterAll, OnFilterEquip, OnFilterUnEquip, OnLockItem, OnDiassembleItem);
}

void ItemObjectList::Init(Action onPick, eItemObjectListMode mode, const Shared<CHeroData>& hero,
                          eEquipItemType filter) {
    OnSelectItem = std::move(onPick);
    // Mode, hero and filter are stored before a tab is shown, because showing it rebuilds the list
    // from them.
    m_hMode = mode;
    m_hHeroData = hero;
    m_hItemFilter = filter;
    OnReleaseSelectMode();
    mode == eItemObjectListMode::Select ? OnFilterUnEquip() : OnFilterAll();
}

void ItemObjectList::ShowTab(eItemObjectType tab) {
    m_hItemEquipType = tab;
    Refresh(true);
    m_TabButton_All->EnableButton(tab == eItemObjectType::None);
    m_TabButton_Equip->EnableButton(tab == eItemObjectType::Equip);
    m_TabButton_Unequip->EnableButton(tab == eItemObjectType::Unequip);
    UpdateAlertLabel();
}

void ItemObjectList::Refresh(bool resetScroll) {
    SetListData(m_hItemEquipType, m_hItemFilter);
    if (resetScroll) ResetScroll();
}

void ItemObjectList::SetListData(eItemObjectType tab, eEquipItemType filter) {
    m_hItemEquipType = tab;
    m_hItemFilter = filter;
    m_ListData.clear();
    for (const auto& [serial, item] : SessionData::Instance().ITEM_OBEJCT_INFO) {
        if (Admits(*item)) m_ListData.push_back(item);
    }
    SessionData::SortItem(m_ListData, m_hItemSortType);

    ShowCounters();
    m_EmptyItemMessage->SetActive(m_ListData.empty());
    ShowCells<ItemObjectListItem>("UI/ItemListObject", Count(m_ListData),
                                  [this](ItemObjectListItem& cell, int index) { SetItemData(cell, index); });
}

bool ItemObjectList::Admits(const CItemData& item) const {
    // A piece belongs to exactly one of the two tabs, by whether it is worn; None lets both
    // through.
    const eItemObjectType home = ItemRules::IsWorn(item) ? eItemObjectType::Equip : eItemObjectType::Unequip;
    if (m_hItemEquipType != eItemObjectType::None && m_hItemEquipType != home) return false;
    if (m_hItemFilter != eEquipItemType::None && item.ITEM_TYPE() != m_hItemFilter) return false;
    // For a hero, a special piece passes only if its costume equals the hero's code: costume 12 is
    // hidden from hero 7. Ordinary pieces skip the test, as does a list without a hero.
    return !m_hHeroData || !item.IsSpecial() || Util::ToInt(item.im_costume, -1) == m_hHeroData->hr_code_i();
}

// They count all that the player owns, whatever the filters hide.
void ItemObjectList::ShowCounters() {
    SessionData& session = SessionData::Instance();
    session.CheckVillageInfo(false);
    const int total = Count(session.ITEM_OBEJCT_INFO);
    const auto worn = std::ranges::count_if(session.ITEM_OBEJCT_INFO,
                                            [](const auto& entry) { return ItemRules::IsWorn(*entry.second); });
    m_TabButton_All->SetCounter(ToText(total));
    m_TabButton_Equip->SetCounter(ToText(worn));
    // Only pieces that are not worn are set against the bag size: 40 owned with 6 worn and a bag
    // of 50 reads "34/50".
    m_TabButton_Unequip->SetCounter(ToText(total - worn) + "/" + ToText(session.CURRENT_ITEM_BAG));
}

void ItemObjectList::SetItemData(ItemObjectListItem& cell, int index) {
    // Sorting by BP makes the cards show BP instead of CP, so the figures match the order.
    cell.SetItem(m_ListData[index], m_hItemSortType == eItemSort::BP);
    // The handler asks the cell for its item when it runs, so a cell that has been filled again
    // reports what it now shows.
    Watch(cell, m_hMode != eItemObjectListMode::Select, [this, &cell] {
        m_CurrentItemData = cell.GetItemData();
        Invoke(OnSelectItem);
    });
}
