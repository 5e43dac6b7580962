/*
 * Runs the equipment list in two ways: browsing, where a tap opens the item's detail window, and
 * picking, where a tap puts the item on a second card beside the worn one. ShowManageItemWindow
 * has to come first, as it stores the mode, the hero's serial and the closing callback that the
 * other methods read. Both cards report to OnEquipComplete, which closes, hides or refreshes the
 * window. CompareCards colours the cards against each other once they are filled.
 */
#include "screens/items/inventory/ManageItemWindow.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/items/detail/ItemInfoWindow.h"
#include "screens/items/inventory/ItemObjectList.h"
#include "screens/items/inventory/ItemObjectListItem.h"
#include "screens/items/inventory/ItemObjectSortWindow.h"
#include "screens/items/inventory/ItemPreviewCard.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"

REGISTER_COMPONENT(ManageItemWindow);

void ManageItemWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_ItemList, m_ItemSortWindow, m_ItemPreviewCard1, m_ItemPreviewCard2, m_TitleArea, m_CardArea,
                m_Tabs, m_SortBtnLabel, m_StatModeButton);
    BIND_ACTIONS(layout, OnClosePreviewCard2, OnSortView, OnSelectC, OnSelectB, OnSelectA, OnSelectR,
                 OnShowItemListWindow, OnSwitchItemObjectMode);
}

void ManageItemWindow::ShowManageItemWindow(OnClose onClose, eItemObjectListMode mode, const Shared<CHeroData>& hero,
                                            const Shared<CItemData>& wornItem, int64_t heroSid, eEquipItemType slot) {
    OnCloseManagerItemWindowDelegate = std::move(onClose);
    m_hMode = mode;
    // Has to be set before FillCard, which hands it to the card.
    m_nHeroSID = heroSid;
    FillCard(*m_ItemPreviewCard1, wornItem, slot);
    m_ItemPreviewCard1->SetMode(eItemPreviewCardMode::UnEqup);
    // Picking starts without a candidate. This follows the filling of the first card because it
    // also resets that card's colours.
    OnClosePreviewCard2();
    ClearSelectoin();
    m_ItemSortWindow->HideWindow();
    // The mode outlives the window, which a restart builds anew with the button off.
    ShowStatMode();
    ShowWindow();

    // Any mode other than Select gets the browsing layout, with title and tabs in place of the
    // cards.
    const bool picking = mode == eItemObjectListMode::Select;
    m_CardArea->SetActive(picking);
    m_TitleArea->SetActive(!picking);
    m_Tabs->SetActive(!picking);
    // The list hands out cells for the room that it has.
    Layouts::Reflow(*m_CardArea);
    m_ItemList->Init([this] { OnSelectItem(); }, mode, hero, slot);
}

void ManageItemWindow::FillCard(ItemPreviewCard& card, const Shared<CItemData>& item, eEquipItemType slot) {
    // Both cards share this callback; the reporter's m_Result tells what happened.
    card.SetItem(item, m_nHeroSID, [this](const ItemPreviewCard& reporter) { OnEquipComplete(reporter); }, slot);
}

void ManageItemWindow::CompareCards() {
    // A closed second card is merely switched off and still holds its item, so its visibility
    // decides whether there is a candidate.
    const Shared<CItemData> candidate =
        m_ItemPreviewCard2->IsActiveSelf() ? m_ItemPreviewCard2->GetItemData() : nullptr;
    m_ItemPreviewCard1->CompareItem(candidate);
    // The comparison runs both ways: with level 10 worn and 12 as the candidate, the first card's
    // level turns red and the second's green. With an empty slot the candidate stays white.
    m_ItemPreviewCard2->CompareItem(m_ItemPreviewCard1->GetItemData());
}

// While the list is in its own select mode, a tap in Manage mode opens nothing here.
void ManageItemWindow::OnSelectItem() {
    const Shared<CItemData> item = GetCurrentItemData();
    if (m_hMode == eItemObjectListMode::Select) {
        FillCard(*m_ItemPreviewCard2, item);
        // An occupied slot makes this an exchange, an empty one a plain equip.
        m_ItemPreviewCard2->SetMode(m_ItemPreviewCard1->GetItemData() ? eItemPreviewCardMode::Change
                                                                      : eItemPreviewCardMode::Equip);
        CompareCards();
    } else if (m_hMode == eItemObjectListMode::Manage && !ItemObjectList::IsSelectMode()) {
        MainScene::Instance().m_ItemInfoWindow->ShowItemInfoWindow(item->im_sid_i(),
                                                                   WhileAlive([this] { ShowRefesh(); }));
        HideWindow();
    }
}

// Equip ends the visit through OnCloseWindow, so the opener's callback runs. Close only hides the
// window, because the same card reports Refresh once the detail window has closed.
void ManageItemWindow::OnEquipComplete(const ItemPreviewCard& card) {
    switch (card.m_Result) {
        case eItemPreviewCardResult::Equip: return OnCloseWindow();
        case eItemPreviewCardResult::Close: return HideWindow();
        case eItemPreviewCardResult::Refresh: return ShowRefesh();
        case eItemPreviewCardResult::None: return;
    }
}

void ManageItemWindow::ShowRefesh() {
    ShowWindow();
    m_ItemList->Refresh(false);
    for (const Ref<ItemPreviewCard>& card : {m_ItemPreviewCard1, m_ItemPreviewCard2}) {
        // SetItem switches its card on, so a hidden card must be skipped or it would reappear. No
        // mode is set here, which keeps the one that the card chose when the detail window closed.
        if (card->IsActiveSelf()) FillCard(*card, card->GetItemData());
    }
    // Refilling leaves each card compared with itself, so the mutual colours have to be put back.
    CompareCards();
}

void ManageItemWindow::OnClosePreviewCard2() {
    m_ItemPreviewCard2->SetActive(false);
    m_ItemPreviewCard1->CompareItem(nullptr);
}

void ManageItemWindow::OnCloseWindow() {
    m_ItemList->OnReleaseSelectMode();
    // With a callback the window neither hides itself nor returns to the lobby; both happen only
    // when nobody asked to be told.
    if (OnCloseManagerItemWindowDelegate) return Invoke(OnCloseManagerItemWindowDelegate, *this);
    HideWindow();
    MainLobby::Return();
}

void ManageItemWindow::OnSortView() {
    // The sort button is a toggle: a second tap closes the menu.
    if (m_ItemSortWindow->IsVisible()) return m_ItemSortWindow->OnCloseWindow();
    const bool picking = m_hMode == eItemObjectListMode::Select;
    m_ItemSortWindow->m_ManagementBtn->SetActive(picking);
    m_ItemSortWindow->m_TipObject->SetActive(!picking);
    m_ItemSortWindow->m_SortButtonGroup->SetActive(!picking);
    // The new order is applied when the menu closes, and ApplyTo leaves the list alone if the key
    // is still the same.
    m_ItemSortWindow->SetCloseEventHandler([this] { m_ItemSortWindow->ApplyTo(*m_ItemList, *m_SortBtnLabel); });
    m_ItemSortWindow->ShowWindow();
}

void ManageItemWindow::QuickSelect(int maxRarity) {
    m_ItemSortWindow->OnCloseWindow();
    m_ItemList->SelectEquipments(maxRarity);
}

void ManageItemWindow::OnShowItemListWindow() {
    TopMenu::Instance().OnSideMenu_ManageItem();
}

void ManageItemWindow::OnSwitchItemObjectMode() {
    // The display mode is static in the cell class, so one switch holds for all cells. Anything
    // but Normal goes back to Normal.
    const bool showOptions = ItemObjectListItem::DISPLAY_MODE == eItemObjectDisplayMode::Normal;
    ItemObjectListItem::DISPLAY_MODE = showOptions ? eItemObjectDisplayMode::StatList : eItemObjectDisplayMode::Normal;
    // The button and the list are updated after the switch, as ShowStatMode reads the new mode.
    ShowStatMode();
    m_ItemList->AddRageValue(true);
}

void ManageItemWindow::ShowStatMode() {
    const bool showsOptions = ItemObjectListItem::DISPLAY_MODE == eItemObjectDisplayMode::StatList;
    m_StatModeButton->SetSprite(showsOptions ? "Button_Green" : "Button_Navy");
}

void ManageItemWindow::ClearSelectoin() {
    m_ItemList->ClearSelection();
}

Shared<CItemData> ManageItemWindow::GetCurrentItemData() const {
    return m_ItemList->GetCurrentItemData();
}
