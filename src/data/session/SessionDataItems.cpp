// The player's equipment and consumables.

#include <tuple>

#include "data/SessionData.h"
#include "data/rules/ItemCodeRules.h"
#include "data/session/RecordLists.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kEventItemKind = "60";

float SortValue(const CItemData& item, eItemSort order) {
    switch (order) {
        case eItemSort::CP: return item.CP();
        case eItemSort::BP: return item.BP();
        case eItemSort::GR: return Util::ToFloat(item.im_enchant, -1);
        case eItemSort::LV: return Util::ToFloat(item.im_level, -1);
        case eItemSort::TE: return Util::ToFloat(item.im_rare, -1);
        case eItemSort::FV: return Util::ToFloat(item.im_favorite, -1);
        case eItemSort::TP: return Util::ToFloat(item.im_code, -1);
        // DT ends here as well, since SortItem compares serials through a separate key.
        default: return 0;
    }
}

// Whole numbers of 64 bits, so long codes and dates compare exactly, without the rounding of a
// float.
int64_t SortValue(const CConsumableItemData& item, eConsumableSort order) {
    switch (order) {
        case eConsumableSort::TP: return Util::ToLong(item.im_code, -1);
        case eConsumableSort::DT: return Util::ToLong(item.im_createdate, -1);
        case eConsumableSort::CN: return Util::ToLong(item.im_cnt, -1);
        default: return 0;
    }
}

}  // namespace

Shared<CItemData> SessionData::GetItemData(int64_t itemSid) const {
    return Lookup(ITEM_OBEJCT_INFO, itemSid);
}

void SessionData::SetItemData(const Shared<CItemData>& item) {
    // Replaces an item that is already held and ignores an unknown serial. The map then points to
    // the new object, while a hero's ITEM_LIST keeps the old one until UpdateAllEquipItem runs
    // again.
    if (item && ITEM_OBEJCT_INFO.contains(item->im_sid_i())) ITEM_OBEJCT_INFO[item->im_sid_i()] = item;
}

Shared<CEnchantData> SessionData::GetEnchantData(int64_t itemSid, bool opponent) {
    // The lookup inserts an empty entry for an unknown serial, and `enchant` refers to that entry.
    // The record made below is thereby stored, and the next call returns the same one.
    auto& enchant = (opponent ? ENCHANT_INFO_OPPONENT : ENCHANT_INFO)[itemSid];
    if (!enchant) {
        enchant = MakeShared<CEnchantData>();
        enchant->im_sid = ToText(itemSid);
        enchant->mb_sid = PLAYER_INFO->mb_sid;
        enchant->sv_sid = PLAYER_INFO->sv_sid;
    }
    return enchant;
}

// Goes by the wearer serial in each item, not by ITEM_LIST, so the answer holds even before
// UpdateAllEquipItem has run.
bool SessionData::IsEquipItems(int64_t heroSid) const {
    return std::ranges::any_of(ITEM_OBEJCT_INFO,
                               [&](const auto& entry) { return entry.second->hr_sid_i() == heroSid; });
}

// Rebuilds the worn lists of one side from the wearer serials in its items. The lists do not
// follow on their own, so this has to run again after an item changes its wearer or the heroes are
// replaced.
void SessionData::UpdateAllEquipItem(bool opponent) {
    m_fInceaseDragonAttack = 0;
    m_fInceaseDragonAttack_Opponent = 0;
    auto& creatureItems = opponent ? PELLOW_ITEM_INFO_OPPONENT : PELLOW_ITEM_INFO;
    // The loop over the items only appends, so without emptying this list and the heroes' lists
    // first, a second run would enter each worn item twice.
    creatureItems.clear();
    for (const auto& [serial, hero] : opponent ? HERO_INFO_OPPONENT : HERO_INFO) hero->ITEM_LIST.clear();

    for (const auto& [serial, item] : opponent ? ITEM_OBEJCT_INFO_OPPONENT : ITEM_OBEJCT_INFO) {
        const int64_t wearerSid = item->hr_sid_i();
        if (wearerSid < 1) continue;
        // Tested before the hero lookup, because this serial stands for the creature, whose items
        // go to a list of their own.
        if (wearerSid == PELLOW_HERO_SID) {
            creatureItems.push_back(item);
        } else if (const auto wearer = GetHeroData(wearerSid, opponent)) {
            wearer->ITEM_LIST.push_back(item);
        } else {
            // The item stays in the item map but appears in no worn list.
            Log::Error("Could not equip item, Because Hero not found! - {}", serial);
        }
    }
}

int SessionData::GetPellowItemCount() const {
    return Count(PELLOW_ITEM_INFO);
}

void SessionData::GetPellowItem1(bool opponent) const {
    for (const auto& item : opponent ? PELLOW_ITEM_INFO_OPPONENT : PELLOW_ITEM_INFO) {
        Log::Info("{}/{}", opponent ? "True" : "False", item->im_sid);
    }
}

RecordList<CItemData>& SessionData::SortItem(RecordList<CItemData>& items, eItemSort order) {
    // The keys below read CP() and BP(), so the values are worked out before the sort; the flag is
    // set only for the BP order.
    for (const auto& item : items) item->CalcCP(order == eItemSort::BP, false);
    return SortDescending(items, [&](const CItemData& item) {
        // Serials have a key of their own, since a real cannot hold all of their digits.
        const int64_t serial = order == eItemSort::DT ? item.im_sid_i() : 0;
        // The TP order already compares codes, so CP breaks its ties; elsewhere the code does. Of
        // two items of rarity 4 with codes 200 and 300, the one with 300 comes first.
        const double tieBreak = order == eItemSort::TP ? double{item.CP()} : item.im_code_i();
        // The wearer's serial comes last: between otherwise equal items, a worn one, with a serial
        // of 1 or more, stands before one with serial 0.
        return std::tuple(serial, SortValue(item, order), tieBreak, item.hr_sid_i());
    });
}

int SessionData::GetItemSlotByItemType(eEquipItemType type) {
    switch (type) {
        case eEquipItemType::Helmet: return 1;
        case eEquipItemType::Armor: return 2;
        case eEquipItemType::Glove: return 3;
        case eEquipItemType::Shoes: return 4;
        case eEquipItemType::Shield: return 5;
        case eEquipItemType::Ring: return 6;
        case eEquipItemType::Pendant: return 7;
        // Slots count from 1, so 0 says that the type has none.
        default: return 0;
    }
}

Shared<CConsumableItemData> SessionData::GetConsumableItemData(int itemCode) const {
    return Lookup(ITEM_CONSUMABLE_INFO, itemCode);
}

Shared<CConsumableItemData> SessionData::GetConsumableItemDataByItemCode(int itemCode) const {
    return GetConsumableItemData(itemCode);
}

Shared<CConsumableItemData> SessionData::GetConsumableItemDataByItemSID(int64_t itemSid) const {
    // The map is keyed by code, so finding a serial takes a walk through the entries. Where the
    // code is known, GetConsumableItemData is the direct way.
    for (const auto& [code, consumable] : ITEM_CONSUMABLE_INFO) {
        if (consumable->im_sid_i() == itemSid) return consumable;
    }
    return nullptr;
}

int SessionData::GetConsumableItemCount(int itemCode) const {
    const auto consumable = GetConsumableItemData(itemCode);
    return consumable ? consumable->im_cnt_i() : 0;
}

void SessionData::SetConsumableItemData(const Shared<CConsumableItemData>& consumable) {
    // As in SetItemData, only an entry that is already held is replaced; a consumable with a new
    // code is not added.
    if (consumable && ITEM_CONSUMABLE_INFO.contains(consumable->im_code_i())) {
        ITEM_CONSUMABLE_INFO[consumable->im_code_i()] = consumable;
    }
}

RecordList<CConsumableItemData>& SessionData::SortItem(RecordList<CConsumableItemData>& items, eConsumableSort order) {
    // There is no second key here: equal items keep the order they had, since SortDescending is
    // stable.
    return SortDescending(items, [&](const CConsumableItemData& item) { return SortValue(item, order); });
}

eItemCategory SessionData::GetItemCategory(int itemCode) {
    return ItemCodeRules::Category(itemCode);
}

bool SessionData::IsGiftConsumable(int itemCode) {
    return ItemCodeRules::IsGift(itemCode);
}

bool SessionData::IsEnchantStone(int itemCode) {
    return ItemCodeRules::IsEnchantStone(itemCode);
}

bool SessionData::IsJewelryStone(int itemCode) {
    return ItemCodeRules::IsJewel(itemCode);
}

bool SessionData::IsEventItem(int itemCode) const {
    const auto row = GetConsumableItemCode(itemCode);
    // The row is tested first, so a code missing from the table simply counts as no event item.
    // The kind is compared as text, not as a number.
    return row && row->im_desc_type == kEventItemKind;
}
