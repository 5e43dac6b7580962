/*
 * Computes upgrade prices, stages and effects from an item's own fields and its table rows,
 * without changing either. Most prices start from a plain formula over the level, limit or
 * evolution steps, then grow by factors for precious items and for the creature's item. StageOf
 * decides which kind of evolution step comes next, and EvolutionPrice builds on that answer. The
 * evolution effects read bonus tables that are indexed by milestone, so the step counts must stay
 * within those tables.
 */
#include "data/rules/ItemRules.h"

#include <algorithm>
#include <array>

#include "data/enums/eItemType.h"
#include "data/records/item/CEnchantData.h"
#include "data/records/item/CItemData.h"
#include "data/rules/ItemCodeRules.h"
#include "data/tables/rows/InsigniaCode.h"
#include "data/tables/rows/ItemCode.h"
#include "engine/core/Math.h"

namespace ItemRules {
namespace {

constexpr int kTopRarity = 6;

// A hero's own item counts as precious at any rarity, so it pays the higher factors from the
// start.
bool IsPrecious(const CItemData& item) {
    return item.IsSpecial() || item.im_rare_i() >= kTopRarity;
}

// The creature's item strengthens the whole team, so all that is done to it costs more.
int CreatureLevelFactor(const CItemData& item) {
    if (!item.IsPellowItem()) return 1;
    switch (item.im_rare_i()) {
        case 4: return 2;
        case 5: return 4;
        case 6: return 5;
        default: return 1;
    }
}

// The callers check IsPellowItem first. Unlike in CreatureLevelFactor, a rarity outside 4 and 5
// gets the highest factor here, not the lowest.
int CreatureEvolutionFactor(const CItemData& item) {
    switch (item.im_rare_i()) {
        case 4: return 1;
        case 5: return 3;
        default: return 5;
    }
}

// At step 4 the plain count is 10, and 80 for a precious item. Rings and pendants ignore the step:
// 1 and 3, or 8 and 24 when precious. The creature's item leaves early, so being precious does not
// raise its materials.
int EvolutionMaterials(const CItemData& item) {
    const int plain = 2 * item.im_evolution_i() + 2;
    if (item.IsPellowItem()) return plain * CreatureEvolutionFactor(item);
    const int factor = IsPrecious(item) ? 8 : 1;
    switch (item.ITEM_TYPE()) {
        case eEquipItemType::Ring: return factor;
        case eEquipItemType::Pendant: return 3 * factor;
        default: return plain * factor;
    }
}

// Evolution pays step by step up to here, and beyond only at its milestones.
constexpr int kMaxCountedSteps = 9;
constexpr int kStepsPerMilestone = 5;

/// What the milestones at 5, 10 and 15 steps give; the first entry is for an item that has reached none.
using ByMilestone = std::array<int, 4>;
constexpr ByMilestone kSpecialWeaponBonusSteps = {0, 3, 4, 5};
constexpr ByMilestone kCreatureItemBonusSteps = {0, 3, 6, 6};
// The last two entries serve a hero's own items other than top weapons, since MilestoneOf holds
// ordinary items at milestone 1.
constexpr ByMilestone kOrdinaryBonusSteps = {0, 3, 4, 4};
constexpr ByMilestone kFireChances = {5, 20, 25, 33};

/// Only a hero's own item reaches the milestones beyond the counted steps.
int MilestoneOf(const CItemData& item) {
    const int evolution = item.im_evolution_i();
    // At 12 steps a hero's own item is at 12 / 5 = 2, while another item is cut to 9 and stays at
    // 1.
    return (item.IsSpecial() ? evolution : std::min(evolution, kMaxCountedSteps)) / kStepsPerMilestone;
}

// Rings of rarity 3 to 5 are worth 1 to 3 a step whatever their row says; an item without a row
// adds nothing.
float StepValue(const CItemData& item) {
    const int rarity = item.im_rare_i();
    if (item.ITEM_TYPE() == eEquipItemType::Ring && rarity >= 3 && rarity <= 5) return static_cast<float>(rarity - 2);
    return item.GetItemCode() ? Util::ToFloat(item.GetItemCode()->im_evolution_value, -1) : 0;
}

int BonusSteps(const CItemData& item) {
    // The creature's item is not held at the counted steps, so its evolution must stay below 20 to
    // fit the four entries.
    if (item.IsPellowItem()) return kCreatureItemBonusSteps[item.im_evolution_i() / kStepsPerMilestone];
    return (IsTopSpecialWeapon(item) ? kSpecialWeaponBonusSteps : kOrdinaryBonusSteps)[MilestoneOf(item)];
}

// Step 4 costs 450, or 900 when precious. Here the two factors do multiply: a creature's item of
// rarity 6 pays 2 * 5 = 10 times the plain price.
int EvolutionCash(const CItemData& item) {
    const int cash = (90 * item.im_evolution_i() + 90) * (IsPrecious(item) ? 2 : 1);
    return item.IsPellowItem() ? cash * CreatureEvolutionFactor(item) : cash;
}

}  // namespace

bool IsWorn(const CItemData& item) {
    return item.hr_sid_i() > 0;
}

bool IsLocked(const CItemData& item) {
    return Util::ToInt(item.im_favorite, 0) > 0;
}

const char* DisassemblyObjection(const CItemData& item) {
    // The first objection wins, so an item that is both worn and locked is reported as worn.
    if (IsWorn(item)) return "MSG_ERROR_USE_ITEM";
    if (IsLocked(item)) return "MSG_ERROR_LOCK_ITEM";
    return item.IsBound() ? "MSG_ERROR_BELONG_ITEM" : nullptr;
}

int LimitOf(const CItemData& item) {
    return Util::ToInt(item.im_limit, 0);
}

int64_t LevelUpPrice(const CItemData& item) {
    const int64_t level = Util::ToInt(item.im_level, 0);
    // The integer division cuts to whole hundreds before the factors apply: level 13 gives 4394,
    // so 4300. Level 3 gives 54, which would be cut to 0, hence the floor of 100.
    const int64_t price = std::max<int64_t>(100, 2 * level * level * level / 100 * 100);
    return price * CreatureLevelFactor(item) * (IsPrecious(item) ? 3 : 1);
}

int BreakLimitStones(const CItemData& item) {
    // The first break, at limit 10, costs 1 stone, and limit 13 costs 2 * 3 = 6 before the
    // factors.
    const int stones = std::max(1, 2 * (LimitOf(item) - kLevelUps));
    return stones * (IsPrecious(item) ? 2 : 1) * CreatureLevelFactor(item);
}

std::array<Cost, 2> ExtraBreakCosts(const CItemData& item) {
    const int factor = CreatureLevelFactor(item);
    return {Cost{kLimitStone, int64_t{40} * factor}, Cost{kTransformStone, int64_t{35} * factor}};
}

bool IsCappedByForge(const CItemData& item, int forgeValue) {
    // With a forge value of 5, limits 15 to 24 are capped. From 25 on the forge no longer matters,
    // because those breaks roll an option instead of raising the level range.
    return LimitOf(item) < kExtraLimit && LimitOf(item) >= kLevelUps + forgeValue;
}

int LastEvolutionOption(const CItemData& item, const ItemCode& row) {
    if (item.ITEM_TYPE() == eEquipItemType::Ring && item.im_rare_i() < kTopRarity) return 0;
    return std::max(0, Util::ToInt(row.im_last_evolution, 0));
}

bool IsTopSpecialWeapon(const CItemData& item) {
    return item.IsWeapon() && item.IsSpecial() && item.im_rare_i() >= kTopRarity;
}

bool CanTransform(const CItemData& item, const ItemCode& row) {
    return LastEvolutionOption(item, row) > 0 || IsTopSpecialWeapon(item);
}

// The order of the tests matters: a shield that can transform must finish its transformations
// before its extra steps begin, while one that cannot goes to them straight after step 10.
EvolutionStage StageOf(const CItemData& item, const ItemCode& row) {
    const int step = item.im_evolution_i();
    if (step < kPlainEvolutions) return EvolutionStage::Evolve;
    if (step < CItemData::kMaxEvolution && CanTransform(item, row)) return EvolutionStage::Transform;
    return item.ITEM_TYPE() == eEquipItemType::Shield ? EvolutionStage::ShieldExtra : EvolutionStage::Complete;
}

Choice EvolutionPrice(const CItemData& item, const ItemCode& row) {
    const EvolutionStage stage = StageOf(item, row);
    if (stage == EvolutionStage::ShieldExtra) return {{kLimitStone, 8 * item.im_shield_extra_i() + 12}};
    // The Complete stage is not told apart here and gets the price of a plain step, so check
    // StageOf before charging.
    const int material = stage == EvolutionStage::Transform ? kTransformStone : Util::ToInt(row.im_evolution_item, 0);
    return {{material, EvolutionMaterials(item)}, EvolutionCash(item)};
}

int EvolutionBonusPercent(int evolution) {
    constexpr int kPercentPerStep = 5;
    // The sixth and the eleventh step are each worth four.
    const int bonusSteps = (evolution > 5 ? 3 : 0) + (evolution > 10 ? 3 : 0);
    // Step 5 gives 25 percent, step 6 gives (6 + 3) * 5 = 45, and step 11 gives (11 + 6) * 5 = 85.
    return (evolution + bonusSteps) * kPercentPerStep;
}

float EvolutionEffect(const CItemData& item) {
    const int evolution = item.im_evolution_i();
    if (evolution < 1) return 0;
    // An ordinary item at 12 steps counts 9 steps plus 3 bonus steps, so a step value of 2 gives
    // 24.
    return StepValue(item) * static_cast<float>(BonusSteps(item) + std::min(evolution, kMaxCountedSteps));
}

int LastEvolutionPoints(int evolution) {
    // Steps 11 to 14 each give a point, and the final step doubles them.
    if (evolution <= kPlainEvolutions) return 0;
    return evolution >= CItemData::kMaxEvolution ? 8 : evolution - kPlainEvolutions;
}

int EvolutionFireChance(const CItemData& item) {
    if (!item.IsSpecial() || item.im_evolution_i() < 1) return 0;
    return kFireChances[MilestoneOf(item)];
}

int OpenSlots(const CItemData& item) {
    // Rarity 3 opens 4 slots, unless the item has fewer places in all.
    return std::min(item.im_rare_i() + 1, CEnchantData::kSlotCount);
}

int EnchantStones(const CItemData& item) {
    return item.IsPellowItem() ? 15 : 1;
}

int AdvancedEnchantPrice(int stoneCode) {
    return 25 * (stoneCode - kEnchantStoneBase);
}

Choice RerollPrice(const CItemData& item) {
    constexpr int kStone = static_cast<int>(eItemType::Stone);
    return item.IsPellowItem() ? Choice{{kStone, 30}, 1990} : Choice{{kStone, 5}, 690};
}

Choice JewelPrice(const CItemData& item, int jewelCode) {
    const int level = jewelCode - ItemCodeRules::kJewelBase;
    // Jewel 11403 has level 3 and costs 20 * 9 = 180, or 540 for the creature's item.
    const int cash = 20 * level * level;
    return item.IsPellowItem() ? Choice{{jewelCode, 12}, 3 * cash} : Choice{{jewelCode, 1}, cash};
}

// A value of 80 with a jewel of 125 in a slot of grade 2 becomes 80 * 1.25 = 100. A jewel value
// below 1 leaves the value as it was.
int ValueWithJewel(int value, int grade, int jewelValue) {
    if (jewelValue < 1) return value;
    // The product must stay a float: widened, 1.3 times 70 would be cut to 90.
    const float factor = static_cast<float>(jewelValue) / 1000 * static_cast<float>(grade) + 1;
    return ToInt32(factor * static_cast<float>(value));
}

Cost InsigniaStones(const CItemData& item, const InsigniaCode& next) {
    // The type picks the metal by its offset from the base, so type 2 asks for item 11702.
    return {kInsigniaBase + Util::ToInt(next.is_type, 1),
            Util::ToLong(next.is_needcnt, 0) * (item.IsPellowItem() ? 3 : 1)};
}

int64_t InsigniaCoins(const CItemData& item, const InsigniaCode& next) {
    return Util::ToLong(next.is_coin, 0) * (item.IsPellowItem() ? 4 : 1);
}

}  // namespace ItemRules
