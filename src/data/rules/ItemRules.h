#pragma once

#include <array>
#include <cstdint>

struct CItemData;
struct InsigniaCode;
struct ItemCode;

/// What the upgrades of equipment cost, and how far they go.
namespace ItemRules {

constexpr int kLimitStone = 10911;
constexpr int kTransformStone = 10912;
/// A stone's code is its base plus its level, or its metal.
constexpr int kEnchantStoneBase = 11000;
constexpr int kInsigniaBase = 11700;
constexpr int kStoneLevels = 6;

constexpr int kUnbindPrice = 250;
constexpr int kInquiryPrice = 25;

/// So many of a currency or a consumable.
struct Cost {
    int code = 0;
    int64_t count = 0;
};

/// Paid either way: in goods, or in moonstones.
struct Choice {
    Cost goods;
    int cash = 0;
};

bool IsWorn(const CItemData& item);
bool IsLocked(const CItemData& item);
/// The string id of the reason why the item cannot be disassembled; null when it can.
const char* DisassemblyObjection(const CItemData& item);

// ---- Levels. `im_limit` counts ten level-ups for gold, then the limit breaks that the Forge allows.

constexpr int kLevelUps = 10;
/// From here on a limit break rolls the third option instead.
constexpr int kExtraLimit = 25;
constexpr int kBreaksWithoutForge = 5;

int LimitOf(const CItemData& item);
int64_t LevelUpPrice(const CItemData& item);
int BreakLimitStones(const CItemData& item);
std::array<Cost, 2> ExtraBreakCosts(const CItemData& item);
bool IsCappedByForge(const CItemData& item, int forgeValue);

// ---- Evolution

constexpr int kPlainEvolutions = 10;
constexpr int kMaxShieldExtra = 35;

enum class EvolutionStage { Evolve, Transform, ShieldExtra, Complete };

/// The option that steps 11 to 15 grant; 0 for none.
int LastEvolutionOption(const CItemData& item, const ItemCode& row);
/// A hero's own weapon of the top rarity.
bool IsTopSpecialWeapon(const CItemData& item);
bool CanTransform(const CItemData& item, const ItemCode& row);
EvolutionStage StageOf(const CItemData& item, const ItemCode& row);
/// A shield's extra steps have no price in moonstones.
Choice EvolutionPrice(const CItemData& item, const ItemCode& row);
/// How much every stat of the item grows at this many steps, in percent; the item's page says the same number.
int EvolutionBonusPercent(int evolution);
/// What the steps add to the wearer's battle ratio of the item's kind, in percent; the page promises the same.
float EvolutionEffect(const CItemData& item);
/// The points of its last option that an item has earned at this many steps.
int LastEvolutionPoints(int evolution);
/// The chance in percent to use a skill at once that a hero's own item gives its wearer; 0 for another item.
int EvolutionFireChance(const CItemData& item);

// ---- Enchanting

int OpenSlots(const CItemData& item);
int EnchantStones(const CItemData& item);
/// In moonstones, on top of the stones.
int AdvancedEnchantPrice(int stoneCode);
Choice RerollPrice(const CItemData& item);
Choice JewelPrice(const CItemData& item, int jewelCode);
/// The effects of the events that lower those two prices in moonstones.
constexpr const char* kRerollEvent = "ENCHANT";
constexpr const char* kJewelEvent = "JEWEL";
/// A jewel adds `jewelValue` thousandths for each grade of its slot.
int ValueWithJewel(int value, int grade, int jewelValue);

// ---- Insignias

constexpr int kMaxInsignia = 15;

Cost InsigniaStones(const CItemData& item, const InsigniaCode& next);
int64_t InsigniaCoins(const CItemData& item, const InsigniaCode& next);

}  // namespace ItemRules
