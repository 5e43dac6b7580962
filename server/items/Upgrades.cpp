// Levels, limit breaks, evolution, insignias and binding.

#include "data/rules/ItemRules.h"
#include "data/tables/rows/InsigniaCode.h"
#include "data/tables/rows/ItemOptionCode.h"
#include "protocol/requests/ItemRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/items/Payment.h"
#include "server/player/Deeds.h"
#include "server/player/Loot.h"

namespace server {
namespace {

constexpr const char* kFullyUpgraded = "IDS_ERROR_ITEM_AT_PEAK";
// A costume at this number or above is not raised by evolution: 11 still becomes 12, and 12 stays.
constexpr int kTopGrade = 12;
constexpr int kStepsPerGrade = 5;
/// A limit break adds this part of an option's best roll to it.
constexpr int kOptionGrowthDivisor = 50;

// Base power takes `im_limit` off both the level and the potential, so the three move together.
void RaiseLevel(CItemData& item) {
    Increase(item.im_limit);
    Increase(item.im_level);
    Increase(item.im_poten);
}

// The first kLevelUps steps are bought with coins. The price is worked out from the item as it
// stands, so it must be charged before RaiseLevel changes the numbers.
void LevelUp(Player& player, CItemData& item) {
    Require(ItemRules::LimitOf(item) < ItemRules::kLevelUps);
    player.Goods().Charge(eItemType::Coin, ItemRules::LevelUpPrice(item));
    RaiseLevel(item);
}

// Adds a fiftieth of the option's best roll, rounded down: a best of 149 adds 2, and one below 50
// adds nothing. A code without a row leaves the value alone.
void GrowOption(const Player& player, const Text& code, Text& value) {
    if (const auto row = player.Tables().GetItemOptionCode(AsInt(code))) {
        Increase(value, AsInt(row->im_option_max) / kOptionGrowthDivisor);
    }
}

// Takes over where LevelUp stops: that one wants a limit below kLevelUps, this one a limit at or
// above it. Here the forge can hold the item back too. The stones are counted from the item before
// the raise, like the coins there.
void BreakLimit(Player& player, CItemData& item) {
    const int forgeValue = player.BuildingValue(eVillageCode::Forge, ItemRules::kBreaksWithoutForge);
    Require(ItemRules::LimitOf(item) >= ItemRules::kLevelUps);
    Require(!ItemRules::IsCappedByForge(item, forgeValue), "MSG_BREAK_LIMIT_UNABLE");
    player.Goods().Charge(ItemRules::kLimitStone, ItemRules::BreakLimitStones(item));
    RaiseLevel(item);
    GrowOption(player, item.im_option_code, item.im_option_value);
    GrowOption(player, item.im_option_code_extra, item.im_option_value_extra);
}

// Leaves im_limit as it is, so an item that has reached kExtraLimit comes back here on every
// LIMITUP, and each roll overwrites the third option of the one before.
void RollThirdOption(Player& player, CItemData& item) {
    for (const ItemRules::Cost& cost : ItemRules::ExtraBreakCosts(item)) Pay(player, cost);
    std::tie(item.im_option_code3, item.im_option_value3) = RollOption(player.GetWorld());
}

CBreakLimitItemInfoResultData BreakLimitItem(Player& player, const CBreakLimitItemInfo& request) {
    CItemData& item = *player.Item(RequireLong(request.m_nItemSID));
    if (request.m_strMode == "LEVELUP") {
        LevelUp(player, item);
    } else {
        Require(request.m_strMode == "LIMITUP");
        ItemRules::LimitOf(item) < ItemRules::kExtraLimit ? BreakLimit(player, item) : RollThirdOption(player, item);
    }
    // Level-up, limit break and reroll all pass here, so they count towards the same deed.
    CountDeed(player, Deed::UpgradeItem);
    return {.ITEM_RESULT = player.Goods().Result(),
            .im_limit = item.im_limit,
            .im_poten = item.im_poten,
            .im_level = item.im_level,
            .im_option_value = item.im_option_value,
            .im_option_value_extra = item.im_option_value_extra,
            .im_option_code3 = item.im_option_code3,
            .im_option_value3 = item.im_option_value3,
            .QUEST_INFO = player.ChangedQuests()};
}

// The fifth and the tenth step bring a grander look, except where the costume names a design or a hero.
bool EarnsGrade(const CItemData& item) {
    const eEquipItemType type = item.ITEM_TYPE();
    if (type == eEquipItemType::Ring || type == eEquipItemType::Pendant) return false;
    // Must be asked after the step has been added: going from 4 to 5 passes, as 5 % 5 is 0, while
    // going from 5 to 6 does not.
    const int step = AsInt(item.im_evolution);
    return step % kStepsPerGrade == 0 && step <= ItemRules::kPlainEvolutions && AsInt(item.im_costume) < kTopGrade;
}

// Buys one step of evolution. The stage and the price both come from the item before the step, and
// the checks come before the payment.
CEvolutionItemInfoResultData Evolve(Player& player, const CEvolutionItemInfo& request) {
    CItemData& item = *player.Item(RequireLong(request.m_nItemSID));
    const ItemCode& row = *player.Tables().GetItemCode(item.im_code_i());
    const ItemRules::EvolutionStage stage = ItemRules::StageOf(item, row);
    const bool inCash = IsPaidInCash(request.m_strMode);
    Require(stage != ItemRules::EvolutionStage::Complete, kFullyUpgraded);
    Require(item.im_shield_extra_i() < ItemRules::kMaxShieldExtra, kFullyUpgraded);
    // The extra shield stage is sold for goods only.
    Require(!inCash || stage != ItemRules::EvolutionStage::ShieldExtra);

    Pay(player, ItemRules::EvolutionPrice(item, row), inCash);
    Increase(item.im_evolution);
    if (EarnsGrade(item)) Increase(item.im_costume);
    return {.ITEM_RESULT = player.Goods().Result(), .im_evolution = item.im_evolution, .im_costume = item.im_costume};
}

CInsigniaEnahcnatInfoResultData CarveInsignia(Player& player, const CInsigniaEnahcnatInfo& request) {
    CItemData& item = *player.Item(RequireLong(request.m_nItemSID));
    Require(request.m_strMode == "LEVELUP");
    Require(AsInt(item.im_insignia) < ItemRules::kMaxInsignia, kFullyUpgraded);
    // Rows are numbered by the level they lead to: an item at insignia 3 pays by row 4. The
    // ceiling check above keeps the lookup from going past kMaxInsignia.
    const InsigniaCode& next = *player.Tables().GetInsigniaCode(AsInt(item.im_insignia) + 1);
    Pay(player, ItemRules::InsigniaStones(item, next));
    player.Goods().Charge(eItemType::Coin, ItemRules::InsigniaCoins(item, next));
    Increase(item.im_insignia);
    return {.im_insignia = item.im_insignia, .ITEM_RESULT = player.Goods().Result()};
}

// While an item is bound, im_belong holds the serial of its hero. Binding is free but needs a
// wearer, since the wearer's serial is what gets stored; unbinding costs cash and writes "0" back.
CBelongItemInfoResultData Bind(Player& player, const CBelongItemInfo& request) {
    CItemData& item = *player.Item(RequireLong(request.m_nItemSID));
    if (request.m_strMode == "SET") {
        Require(!item.IsBound());
        Require(ItemRules::IsWorn(item), "MSG_BELONG_NEEDS_WEARER");
        item.im_belong = item.hr_sid;
    } else {
        Require(request.m_strMode == "UNSET" && item.IsBound());
        player.Goods().Charge(eItemType::Cash, ItemRules::kUnbindPrice);
        item.im_belong = "0";
    }
    return {.im_sid = item.im_sid, .im_belong = item.im_belong, .ITEM_RESULT = player.Goods().Result()};
}

// The four functions are not called by name here; these constants hand their addresses to Handler
// as the program starts.
const Handler kBreakLimitItem(&BreakLimitItem);
const Handler kEvolve(&Evolve);
const Handler kCarveInsignia(&CarveInsignia);
const Handler kBind(&Bind);

}  // namespace
}  // namespace server
