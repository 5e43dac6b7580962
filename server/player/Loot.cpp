/*
 * Builds hero and equipment records from a design, filling what the design leaves open by weighted
 * draws and by the stage. The records have no serial and no owner yet; the ledger adds those when
 * it hands them over. For equipment the kind comes first, then rarity, level and costume, because
 * later steps depend on earlier ones. DrawByWeight stands behind the draws of kind, rarity and
 * option.
 */
#include "server/player/Loot.h"

#include <algorithm>
#include <numeric>

#include "data/rules/StageRules.h"
#include "data/tables/rows/DungeonCode.h"
#include "data/tables/rows/ItemOptionCode.h"
#include "engine/core/Math.h"
#include "server/frame/Fields.h"
#include "server/frame/Refusal.h"
#include "server/player/Player.h"

namespace server {
namespace {

constexpr int kTopGrade = 12;
constexpr int kAreasPerGrade = 2;
constexpr int kLevelsPerDifficulty = 3;
constexpr int kJewelleryDesigns = 9;
constexpr int kRarityOfFirstOption = 3;
constexpr int kRarityOfSecondOption = 5;
constexpr int kMaxPotential = 100;
constexpr int kHiddenPotentialPercent = 20;

eEquipItemType RollKind(const World& world) {
    using enum eEquipItemType;
    // Runs parallel to the weights below, so a kind added here needs a weight at the same place.
    // The weights add up to 100 and read as percentages.
    constexpr eEquipItemType kKinds[] = {Sword,  Bow,   Wand, Armor,   Glove,      Helmet,
                                         Shield, Shoes, Ring, Pendant, PellowItem1};
    return kKinds[DrawByWeight(world, {11, 11, 11, 11, 11, 11, 11, 11, 5, 5, 2})];
}

// From C to SR; the top rarity is never found, only made.
int RollRarity(const World& world, int stage, int luck) {
    const int area = StageRules::AreaOf(stage);
    // Later areas shift the odds upwards. Area 1 weighs 575, 300, 90, 19 and 1; from area 20 on
    // the lowest rarity stays at 100, against 300, 280, 95 and 20 there.
    const std::vector<int> weights = {std::max(100, 600 - 25 * area), 300, 80 + 10 * area, 15 + 4 * area, area};
    int best = 0;
    // Luck adds rolls and the best one counts, so a luck of 2 means three rolls. The index starts
    // at 0 and rarities at 1.
    for (int roll = 0; roll <= luck; ++roll) best = std::max(best, 1 + DrawByWeight(world, weights));
    return best;
}

// A ring's or pendant's costume is its design; that of anything else is its grade.
int RollCostume(const World& world, eEquipItemType kind, int stage) {
    if (kind == eEquipItemType::Ring || kind == eEquipItemType::Pendant)
        return world.Dice().Range(1, kJewelleryDesigns + 1);
    // Areas 1 and 2 give grade 1, area 3 gives grade 2, and from area 23 on the grade stays at 12.
    return std::min(kTopGrade, 1 + (StageRules::AreaOf(stage) - 1) / kAreasPerGrade);
}

// Each difficulty above the first adds three levels: a stage of level 20 on difficulty 3 starts
// from 26, before the small roll.
int RollLevel(const World& world, int stage, int difficulty) {
    const int stageLevel = AsInt(world.Tables().GetDungeonCode(stage)->dn_level);
    return stageLevel + kLevelsPerDifficulty * (difficulty - 1) + world.Dice().Range(0, 2);
}

}  // namespace

// Leaves hr_exp unset, since Ledger::GiveHero derives it from the level.
CHeroData MakeHero(const World& world, const HeroDesign& design) {
    Require(world.Tables().GetHeroCode(design.m_nCode) != nullptr);
    CHeroData hero;
    hero.hr_code = ToText(design.m_nCode);
    hero.hr_rare = ToText(design.m_nRarity);
    hero.hr_level = ToText(design.m_nLevel);
    hero.hr_grade = ToText(design.m_nGrade);
    hero.hr_poten = ToText(design.m_nPotential);
    hero.hr_costume = ToText(design.m_nCostume);
    return hero;
}

CItemData RollItem(const World& world, int stage, int difficulty, ItemDesign design) {
    // Settled first, because the code is also the kind by which RollCostume chooses.
    if (design.m_nCode == 0) design.m_nCode = static_cast<int>(RollKind(world));
    Require(world.Tables().GetItemCode(design.m_nCode) != nullptr);
    // Difficulty 1 adds no roll, and each step above it adds one.
    if (design.m_nRarity == 0) design.m_nRarity = RollRarity(world, stage, design.m_nLuck + difficulty - 1);
    if (design.m_nLevel == 0) design.m_nLevel = RollLevel(world, stage, difficulty);
    if (design.m_nCostume == 0) design.m_nCostume = RollCostume(world, eEquipItemType{design.m_nCode}, stage);

    CItemData item;
    item.im_code = ToText(design.m_nCode);
    item.im_rare = ToText(design.m_nRarity);
    item.im_level = ToText(design.m_nLevel);
    item.im_costume = ToText(design.m_nCostume);
    item.im_poten = ToText(world.Dice().Range(1, kMaxPotential + 1));
    // Hidden potential is rolled only for items that have a first option. A rarity of 5 passes
    // both tests and gets two options, drawn independently, so they may be the same.
    if (design.m_nRarity >= kRarityOfFirstOption) {
        std::tie(item.im_option_code, item.im_option_value) = RollOption(world);
        if (world.Chance(kHiddenPotentialPercent)) item.im_hidden_poten = "1";
    }
    if (design.m_nRarity >= kRarityOfSecondOption) {
        std::tie(item.im_option_code_extra, item.im_option_value_extra) = RollOption(world);
    }
    return item;
}

CItemData RollItemFor(Player& player, ItemDesign design) {
    return RollItem(player.GetWorld(), AsInt(player.Info().pl_dungeon), 1, design);
}

std::pair<Text, Text> RollOption(const World& world) {
    const auto& options = world.Tables().m_hItemOptionTable.values_container();
    std::vector<int> weights;
    // Gathered in the container's own order, so that the drawn index points at the matching
    // option.
    for (const auto& [code, option] : options) weights.push_back(AsInt(option->im_option_ratio));
    const ItemOptionCode& option = *options.at(DrawByWeight(world, weights)).second;
    const int best = AsInt(option.im_option_max);
    // The value lies between a fifth of the best and the best: 10 to 50 for a best of 50. For a
    // best below 5 the division gives 0, and the lower end is raised to 1.
    return {option.im_option_code, ToText(world.Dice().Range(std::max(1, best / 5), best + 1))};
}

// Takes weights off the draw until it falls inside one. With weights 11, 11 and 5, a draw of 12
// leaves 1 after the first and so picks index 1. The list must not be empty, as there would be no
// valid index.
int DrawByWeight(const World& world, const std::vector<int>& weights) {
    int draw = world.Dice().Range(0, std::reduce(weights.begin(), weights.end()));
    int index = 0;
    while (index + 1 < Count(weights) && draw >= weights[index]) draw -= weights[index++];
    return index;
}

}  // namespace server
