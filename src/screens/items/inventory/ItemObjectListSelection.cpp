// What can be done with the marked pieces of equipment.

#include "data/SessionData.h"
#include "data/rules/ItemRules.h"
#include "screens/items/ItemActions.h"
#include "screens/items/inventory/ItemObjectList.h"
#include "shell/MainScene.h"

namespace {

constexpr int kLastCommonRarity = 3;
constexpr int kLastPlainGrade = 5;

bool IsValuable(const Shared<CItemData>& item) {
    // Decides which confirmation is shown: enchant 1 with rarity 3 is still ordinary, while
    // enchant 2 or rarity 4 alone makes a piece valuable.
    return item->im_enchant_i() > 1 || item->im_rare_i() > kLastCommonRarity;
}

// A ring's costume is its design, and says nothing of its worth.
bool IsPlain(const CItemData& item) {
    const bool plainLook =
        item.ITEM_TYPE() == eEquipItemType::Ring || Util::ToInt(item.im_costume, 0) <= kLastPlainGrade;
    // Stricter than IsValuable: a piece with enchant 1 is not valuable, yet quick select still
    // passes it over.
    return plainLook && item.im_enchant_i() <= 0 && item.im_evolution_i() <= 0;
}

}  // namespace

RecordList<CItemData> ItemObjectList::MarkedItems() const {
    // Filters a copy, so the shown list stays whole. Marked pieces that the tab or filter hides
    // are not included.
    RecordList<CItemData> marked = m_ListData;
    std::erase_if(marked, [](const auto& item) { return !item->m_bSelect; });
    return marked;
}

int ItemObjectList::CountMarked() const {
    return Count(MarkedItems());
}

void ItemObjectList::UnmarkAll() {
    // Covers everything owned rather than m_ListData, so marks on pieces that are currently hidden
    // go too.
    for (const auto& [serial, item] : SessionData::Instance().ITEM_OBEJCT_INFO) item->m_bSelect = false;
}

bool ItemObjectList::IsFirstMarkedLocked() const {
    // Needs at least one marked piece, since front() on an empty list is undefined.
    return ItemRules::IsLocked(*MarkedItems().front());
}

void ItemObjectList::FinishSelection() {
    OnReleaseSelectMode();
    // The tab stays, but the type filter is dropped.
    SetListData(m_hItemEquipType, eEquipItemType::None);
}

void ItemObjectList::OnLockItem() {
    ItemActions::LockStateInfo(MarkedItems(), m_bLockButtonState, WhileAlive([this] { FinishSelection(); }));
}

void ItemObjectList::OnDiassembleItem() {
    // Taken once and captured by the confirmation, so what gets disassembled is the list that was
    // checked here, even if the marks change meanwhile.
    const RecordList<CItemData> items = MarkedItems();
    if (ItemActions::RefuseDisassembly(items)) return;

    const Action finish = WhileAlive([this] { FinishSelection(); });
    const bool valuable = std::ranges::any_of(items, IsValuable);
    MainScene::Instance().ShowMessageBox(valuable ? "#MSG_DIASSEMBLE_ITEM_ALERT" : "#MSG_DIASSEMBLE_ITEM_CONFIRM",
                                         valuable ? eMessageBoxType::OKCANCEL_CHK_CONFIRM : eMessageBoxType::OKCANCEL,
                                         "",
                                         IfOK([items, finish] { ItemActions::DiassembleItemInfo(items, finish, {}); }));
}

void ItemObjectList::SelectEquipments(int maxRarity) {
    OnReleaseSelectMode();
    // Must come before the loop, as it rebuilds m_ListData with the pieces that are not worn.
    OnFilterUnEquip();
    for (const auto& item : m_ListData) {
        // Assigned either way, so a listed piece that fails loses its old mark. With maxRarity 2,
        // a plain piece of rarity 2 is marked and one of rarity 3 is not.
        item->m_bSelect = item->im_rare_i() <= maxRarity && IsPlain(*item) && !ItemRules::DisassemblyObjection(*item);
    }
    SetSelectMode(true);
    AddRageValue(true);
}
