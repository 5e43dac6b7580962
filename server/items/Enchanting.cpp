// Filling enchant slots, rolling them again and setting jewels into them.

#include "data/records/item/CEnchantData.h"
#include "data/rules/ItemCodeRules.h"
#include "engine/core/Math.h"
#include "protocol/requests/ItemRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/items/Payment.h"
#include "server/player/Deeds.h"
#include "server/player/Loot.h"

namespace server {
namespace {

// The numbers are those that a request sends in m_nAdvenced. 2 is not among them and ends in the
// refusal after WorkOnSlot's switch.
enum class EnchantKind { Normal = 0, Advanced = 1, RerollForStones = 3, RerollForCash = 4 };

/// What one star of a level-1 stone is worth, in the order of eStatType.
constexpr std::array kStatUnits = {12, 12, 6, 6, 6, 1, 50, 1, 12};
/// In thousandths: a jewel gives each star its level in percent, and up to one percent more.
constexpr int kJewelStep = 10;

// An item gets its enchant record on first use, tied to it by im_sid, so callers need not care
// whether it had one.
CEnchantData& EnchantsOf(Player& player, const CItemData& item) {
    if (const auto known = FindBy(player.Enchants(), &CEnchantData::im_sid, item.im_sid_i())) return *known;
    CEnchantData& enchants = *player.Enchants().emplace_back(player.NewRecord<CEnchantData>());
    enchants.ec_sid = ToText(player.GetWorld().NextSerial());
    enchants.im_sid = item.im_sid;
    return enchants;
}

bool IsFilled(const CEnchantData::SlotFields& slot) {
    // RollSlot writes the stat's index plus 1, so a filled slot never has type 0.
    return AsInt(slot.type) > 0;
}

int RequireStone(const Text& field, int base) {
    // Both ends are allowed, so taking the base away from the result gives a level from 1 to
    // kStoneLevels. Jewels are checked the same way, with a base of their own.
    return RequireInt(field, base + 1, base + ItemRules::kStoneLevels);
}

// Moonstones buy at least three stars of the five.
void RollSlot(const World& world, const CEnchantData::SlotFields& slot, bool advanced) {
    // The draw is an index, hence the 1 added. Advanced gives 3, 4 or 5 stars at 50, 35 and 15 in
    // 100; otherwise 1 star comes at 40 and 5 stars at 3.
    const int stars =
        1 + (advanced ? DrawByWeight(world, {0, 0, 50, 35, 15}) : DrawByWeight(world, {40, 30, 18, 9, 3}));
    const int stat = world.Dice().Range(0, Count(kStatUnits));
    // Read from the slot itself, so the stone must be in place before the roll. A reroll thus
    // keeps the level of the stone that first filled the slot.
    const int stoneLevel = AsInt(slot.stone) - ItemRules::kEnchantStoneBase;
    // The jewel fields are left alone, so a jewel outlasts a reroll.
    slot.type = ToText(stat + 1);
    slot.grade = ToText(stars);
    // A stat with unit 12, from a level-3 stone with 4 stars, is worth 12 * 3 * 4 = 144.
    slot.value = ToText(kStatUnits[stat] * stoneLevel * stars);
}

/// Both return the slot's number.
int FillSlot(Player& player, CItemData& item, const Text& stoneField, bool advanced) {
    const int stone = RequireStone(stoneField, ItemRules::kEnchantStoneBase);
    CEnchantData& enchants = EnchantsOf(player, item);
    int number = 1;
    while (number <= ItemRules::OpenSlots(item) && IsFilled(enchants.Slot(number))) ++number;
    // With every open slot filled, the search ends one past the last, and the request is refused
    // before any charge.
    Require(number <= ItemRules::OpenSlots(item), "IDS_ERROR_ENCHANT_FULL");

    player.Goods().Charge(stone, ItemRules::EnchantStones(item));
    if (advanced) player.Goods().Charge(eItemType::Cash, ItemRules::AdvancedEnchantPrice(stone));
    enchants.Slot(number).stone = ToText(stone);
    RollSlot(player.GetWorld(), enchants.Slot(number), advanced);
    // Slots are filled in order, so the number of the one just filled is also how many are filled.
    item.set_im_enchant_i(number);
    return number;
}

int RerollSlot(Player& player, const CItemData& item, const Text& indexField, bool inCash) {
    // The request counts slots from 0 and the record from 1, so index 0 means slot 1.
    const int number = 1 + RequireInt(indexField, 0, CEnchantData::kSlotCount - 1);
    // The fields refer to the record's own texts, so the roll below changes the record although
    // slot is const.
    const CEnchantData::SlotFields slot = EnchantsOf(player, item).Slot(number);
    Require(IsFilled(slot));
    Pay(player, ItemRules::RerollPrice(item), inCash, player.GetWorld().EventRatio(ItemRules::kRerollEvent));
    // Paying in cash also brings the better star weights of an advanced enchant.
    RollSlot(player.GetWorld(), slot, inCash);
    return number;
}

int WorkOnSlot(Player& player, CItemData& item, const CEnchantItemInfo& request) {
    switch (EnchantKind{RequireInt(request.m_nAdvenced)}) {
        case EnchantKind::Normal: return FillSlot(player, item, request.m_nStoneCode, false);
        case EnchantKind::Advanced: return FillSlot(player, item, request.m_nStoneCode, true);
        // For both rerolls the stone code field carries the slot's index.
        case EnchantKind::RerollForStones: return RerollSlot(player, item, request.m_nStoneCode, false);
        case EnchantKind::RerollForCash: return RerollSlot(player, item, request.m_nStoneCode, true);
    }
    throw Refusal(Errors::kInvalidData);
}

CEnchantItemInfoResultData Enchant(Player& player, const CEnchantItemInfo& request) {
    CItemData& item = *player.Item(RequireLong(request.m_nItemSID));
    const int number = WorkOnSlot(player, item, request);
    // Fills and rerolls count alike.
    CountDeed(player, Deed::EnchantItem);

    const CEnchantData::SlotFields slot = EnchantsOf(player, item).Slot(number);
    const CEnchantItemInfoResultData_Resut result{.ec_slot_num = ToText(number),
                                                  .ec_slot_type = slot.type,
                                                  .ec_slot_value = slot.value,
                                                  .ec_slot_grade = slot.grade,
                                                  .ec_slot_stone = slot.stone,
                                                  .ec_slot_jewel_type = slot.jewelType,
                                                  .ec_slot_jewel_value = slot.jewelValue};
    return {.ENCHANT_RESULT = MakeShared<CEnchantItemInfoResultData_Resut>(result),
            .ITEM_RESULT = player.Goods().Result(),
            .QUEST_INFO = player.ChangedQuest()};
}

CEnchantJewelItemInfoResultData SetJewel(Player& player, const CEnchantJewelItemInfo& request) {
    World& world = player.GetWorld();
    const CItemData& item = *player.Item(RequireLong(request.m_nItemSID));
    const int jewel = RequireStone(request.m_nStoneCode, ItemCodeRules::kJewelBase);
    // Here the request counts slots from 1, unlike for a reroll.
    const auto slot = EnchantsOf(player, item).Slot(RequireInt(request.m_nSlotID, 1, CEnchantData::kSlotCount));
    Require(IsFilled(slot));

    Pay(player, ItemRules::JewelPrice(item, jewel), IsPaidInCash(request.m_strMode),
        world.EventRatio(ItemRules::kJewelEvent));
    // A jewel that is already in the slot is replaced.
    slot.jewelType = ToText(jewel);
    // The upper end of the range is left out, so a level-3 jewel gets 30 plus 0 to 10, which is 3
    // to 4 percent.
    slot.jewelValue = ToText(kJewelStep * (jewel - ItemCodeRules::kJewelBase) + world.Dice().Range(0, kJewelStep + 1));
    return {.ITEM_RESULT = player.Goods().Result(),
            .ec_slot_jewel_value = slot.jewelValue,
            .ec_slot_jewel_type = slot.jewelType};
}

const Handler kEnchant(&Enchant);
const Handler kSetJewel(&SetJewel);

}  // namespace
}  // namespace server
