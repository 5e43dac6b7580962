// The eight equipment slots.

#include <algorithm>

#include "data/enums/eItemPreviewCardMode.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ItemRequests.h"
#include "screens/heroes/detail/CharacterInfoWindow.h"
#include "screens/heroes/detail/CharacterItem.h"
#include "screens/items/detail/ItemInfoWindow.h"
#include "screens/items/inventory/ManageItemWindow.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

namespace {

constexpr const char* kSlotEffect = "Effect/EnchantEffect_Slot";

// Returns a separate list, so a caller may change the items' owners while walking it.
RecordList<CItemData> WornBy(int64_t heroSid) {
    RecordList<CItemData> worn;
    for (const auto& [serial, item] : SessionData::Instance().ITEM_OBEJCT_INFO) {
        if (item->hr_sid_i() == heroSid) worn.push_back(item);
    }
    return worn;
}

/// The strongest item of this kind that the hero wears or could put on; the one worn wins a tie.
Shared<CItemData> BestFor(const CHeroData& hero, eEquipItemType kind) {
    RecordList<CItemData> choices;
    for (const auto& [serial, item] : SessionData::Instance().ITEM_OBEJCT_INFO) {
        // An item worn by another hero is not a candidate, so equipping never strips someone else.
        const bool available = item->hr_sid == hero.hr_sid || item->hr_sid_i() <= 0;
        if (item->ITEM_TYPE() == kind && available && EquipRules::IsOpenTo(*item, hero)) choices.push_back(item);
    }
    // `front` needs at least one element, hence the check for a kind with no candidates.
    return choices.empty() ? nullptr : SessionData::SortItem(choices, eItemSort::CP).front();
}

}  // namespace

void CharacterInfoWindow::BindEquipment(Binder& layout) {
    BIND_FIELDS(layout, m_CharacterItemList, m_AutoEquipButton, m_AutoEquipLabel, m_UnEquipAllButton, m_StatModeIcon);
    BIND_ACTIONS(layout, OnAutoEquip, OnUnEquipAll, OnSwitchItemObjectMode);
}

void CharacterInfoWindow::UpdateItemSlots() {
    // Places left null are still passed to `SetItem` below, which is how a slot is emptied after
    // its item comes off.
    std::array<Shared<CItemData>, EquipRules::kHeroSlots> items;
    for (const auto& item : WornBy(m_nHeroSID)) {
        item->CalcCP(true, false);
        item->CalcCP(false, false);
        // `at` throws if an item's kind maps outside the hero's slots, rather than writing past
        // the array.
        items.at(SessionData::GetItemSlotByItemType(item->ITEM_TYPE())) = item;
    }

    const auto kinds = EquipRules::SlotsOf(*m_HeroCode);
    const auto onClick = [this](CharacterItem& slot) { OnItemClick(slot); };
    for (int index = 0; index < EquipRules::kHeroSlots; ++index) {
        // The order of `SlotsOf` must agree with `GetItemSlotByItemType`, since the same index
        // picks the kind and the item.
        m_CharacterItemList[index]->m_ItemType = kinds[index];
        // Slot ids count from 1; `ShowItemList` takes the 1 off again.
        m_CharacterItemList[index]->SetItem(items[index], index + 1, onClick, m_HeroData);
    }
    m_StatModeIcon->SetColor(CharacterItem::DISPLAY_MODE == eItemObjectDisplayMode::Normal ? Color::White
                                                                                           : Color::Green);
}

void CharacterInfoWindow::OnItemClick(CharacterItem& slot) {
    // A long press on an empty slot has no item to describe, so it opens the list as a tap does.
    if (slot.m_ClickMode == eCharacterItemClickMode::LongPress && slot.GetItemData()) {
        ShowItemInfo(*slot.GetItemData());
    } else {
        ShowItemList(slot.m_nSlotID);
    }
}

void CharacterInfoWindow::ShowItemList(int slot) {
    // `StepAside` runs as the lambda is made, so the page is hidden before the inventory opens. On
    // closing, the inventory goes first and the page then returns.
    const auto onClose = [comeBack = StepAside()](ManageItemWindow& inventory) {
        inventory.HideWindow();
        comeBack();
    };
    const CharacterItem& chosen = *m_CharacterItemList.at(slot - 1);
    MainScene::Instance().m_ManageItemWindow->ShowManageItemWindow(onClose, eItemObjectListMode::Select, m_HeroData,
                                                                   chosen.GetItemData(), m_nHeroSID, chosen.m_ItemType);
}

void CharacterInfoWindow::ShowItemInfo(const CItemData& item) {
    MainScene::Instance().m_ItemInfoWindow->ShowItemInfoWindow(item.im_sid_i(), StepAside());
}

// Lists what would change: a kind whose best item is already worn, or that has no candidate, adds
// nothing. If three of eight slots hold their best and one kind has no candidate, four items come
// back.
std::vector<Shared<CItemData>> CharacterInfoWindow::GetAutoEquipableItem() const {
    RecordList<CItemData> better;
    for (const eEquipItemType kind : EquipRules::SlotsOf(*m_HeroCode)) {
        const Shared<CItemData> best = BestFor(*m_HeroData, kind);
        if (best && best->hr_sid_i() != m_nHeroSID) better.push_back(best);
    }
    return better;
}

// Counts what the cells show, not what the session holds, so `UpdateItemSlots` must have run for
// the current hero first.
int CharacterInfoWindow::GetEquipCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_CharacterItemList, [](const auto& slot) { return slot->GetItemData() != nullptr; }));
}

void CharacterInfoWindow::UpdateAutoEquipState() {
    const int better = Count(GetAutoEquipableItem());
    m_AutoEquipButton->SetActive(better > 0);
    m_AutoEquipLabel->SetText(GetString("LABEL_AUTO_EQUIP", better));
    // Taking everything off is offered once nothing better is left to put on. With 3 better items
    // the equip button shows; with none and 5 worn, this one; with none and nothing worn, neither.
    m_UnEquipAllButton->SetActive(better == 0 && GetEquipCount() > 0);
}

void CharacterInfoWindow::OnAutoEquip() {
    UpdateAutoEquipState();
    SessionData::Instance().MakeBestItemList();
    const RecordList<CItemData> items = m_HeroData->CheckAutoEquipable(false);
    // Hidden while the request is under way, so a second tap cannot send it again; the failure
    // handler works out the button's state anew.
    if (!items.empty()) m_AutoEquipButton->SetActive(false);
    SendEquipItemList(items);
}

void CharacterInfoWindow::SendEquipItemList(const std::vector<Shared<CItemData>>& items) {
    std::vector<int64_t> serials;
    serials.reserve(items.size());
    for (const auto& item : items) serials.push_back(item->im_sid_i());

    CEquipItemListInfo request;
    request.m_strItemList = fmt::to_string(fmt::join(serials, ","));
    // The server gets two lists matched by position, so the hero is repeated once per item: items
    // 11, 12 and 13 for hero 7 are sent as "11,12,13" and "7,7,7".
    request.m_strHeroList = fmt::to_string(fmt::join(std::vector(items.size(), m_nHeroSID), ","));
    Send(&Server::EquipItemList, request, [this](const CEquipItemListInfoResultData& reply) {
        if (reply.EQUIP_INFO.empty()) return;
        // Not left to the routine, which a closed window would never run.
        SessionData& session = SessionData::Instance();
        for (const auto& change : reply.EQUIP_INFO) {
            session.SetItemData(change->UNEQUIP);
            session.SetItemData(change->EQUIP);
        }
        session.MakeBestItemList();
        StartRoutine(&CharacterInfoWindow::EquipItemListProcess, SlotChanges(reply.EQUIP_INFO));
    }).OnFailure([this](const CEquipItemListInfoData& failure) {
        UpdateAutoEquipState();
        ShowServerError(failure);
    });
}

// `changes` is taken by value because the routine outlives the reply it came from. It merely plays
// the effects, one change per fixed step, and redraws at the end; the session is already up to
// date.
Routine CharacterInfoWindow::EquipItemListProcess(SlotChanges changes) {
    for (const auto& change : changes) {
        for (const auto& slot : m_CharacterItemList) {
            // A change that puts nothing on has a null `EQUIP`; it lights no slot but still takes
            // its step.
            if (change->EQUIP && slot->m_ItemType == change->EQUIP->ITEM_TYPE()) {
                Util::CreatePrefab(kSlotEffect, slot->IconNode());
            }
        }
        co_await FixedStep();
    }
    AudioPlayer::Instance().Equip();
    Redraw();
}

void CharacterInfoWindow::OnUnEquipAll() {
    CEquipItemInfo request;
    // In the `Clear` mode this field carries the number of worn items, not an item's serial.
    request.m_nItemSID = ToText(GetEquipCount());
    request.m_nHeroSID = ToText(m_nHeroSID);
    request.m_nType = ToText(eItemPreviewCardMode::Clear);
    // The serial is captured so that the items are taken off the hero the request was for, even if
    // the page now shows another.
    Send(&Server::EquipItem, request, [this, heroSid = m_nHeroSID] {
        for (const auto& slot : m_CharacterItemList) Util::CreatePrefab(kSlotEffect, slot->IconNode());
        AudioPlayer::Instance().Equip();
        // The owners must be cleared before the redraw, or the slots would be filled again from
        // the session.
        for (const auto& item : WornBy(heroSid)) item->hr_sid = "0";
        Redraw();
        SessionData::Instance().MakeBestItemList();
    }).OnFailure([](const CEquipItemInfoData& failure) {
        // If a message box is already open, the error is dropped rather than shown over it.
        if (!MainScene::Instance().m_MessageBox.IsVisible()) ShowServerError(failure);
    });
}

void CharacterInfoWindow::OnSwitchItemObjectMode() {
    using enum eItemObjectDisplayMode;
    // The mode is static, shared by all `CharacterItem` cells, so it stays as set when another
    // hero is shown. Redrawing the slots is enough, as no hero data changes.
    CharacterItem::DISPLAY_MODE = CharacterItem::DISPLAY_MODE == Normal ? StatList : Normal;
    UpdateItemSlots();
}
