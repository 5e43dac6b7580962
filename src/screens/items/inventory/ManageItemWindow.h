#pragma once

#include <cstdint>
#include <functional>

#include "data/enums/eEquipItemType.h"
#include "screens/items/inventory/eItemObjectListMode.h"
#include "shell/window/CWindow.h"

class ItemObjectList;
class ItemObjectSortWindow;
class ItemPreviewCard;
class Label;
class Sprite;
struct CHeroData;
struct CItemData;

/// The equipment inventory: everything that the player owns, or the candidates for one slot beside what it holds.
class ManageItemWindow : public CWindow {
public:
    /// It is up to this callback to hide the window.
    using OnClose = std::function<void(ManageItemWindow&)>;

    /// The last four are for Select mode. The creature has no hero record, and the serial 0.
    void ShowManageItemWindow(OnClose onClose, eItemObjectListMode mode, const Shared<CHeroData>& hero = {},
                              const Shared<CItemData>& wornItem = {}, int64_t heroSid = 0,
                              eEquipItemType slot = eEquipItemType::None);
    /// Comes back from the item detail window.
    void ShowRefesh();
    void OnCloseWindow() override;

    void OnClosePreviewCard2();
    void OnSortView();
    // Quick select, up to that tier.
    void OnSelectC() { QuickSelect(1); }
    void OnSelectB() { QuickSelect(2); }
    void OnSelectA() { QuickSelect(3); }
    void OnSelectR() { QuickSelect(4); }

    void OnShowItemListWindow();
    void OnSwitchItemObjectMode();
    void ClearSelectoin();
    Shared<CItemData> GetCurrentItemData() const;

    void Bind(Binder& layout) override;

    Ref<ItemObjectList> m_ItemList;
    Ref<ItemObjectSortWindow> m_ItemSortWindow;
    /// What the slot holds, and the candidate.
    Ref<ItemPreviewCard> m_ItemPreviewCard1;
    Ref<ItemPreviewCard> m_ItemPreviewCard2;

private:
    /// Lights the options button while the cells show their options.
    void ShowStatMode();
    void OnSelectItem();
    void QuickSelect(int maxRarity);
    void OnEquipComplete(const ItemPreviewCard& card);
    void FillCard(ItemPreviewCard& card, const Shared<CItemData>& item, eEquipItemType slot = eEquipItemType::None);
    void CompareCards();

    Ref<Node> m_TitleArea;
    Ref<Node> m_CardArea;
    Ref<Node> m_Tabs;
    Ref<Label> m_SortBtnLabel;
    Ref<Sprite> m_StatModeButton;

    eItemObjectListMode m_hMode = eItemObjectListMode::None;
    OnClose OnCloseManagerItemWindowDelegate;
    int64_t m_nHeroSID = 0;
};
