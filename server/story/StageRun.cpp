/*
 * Works out and pays what a cleared stage is worth: coins, experience for the player and heroes,
 * and a prize behind each of three doors. Base amounts come from the stage's table row, are scaled
 * by difficulty and running events, and then raised by creature skills and the run's bonuses. Pay
 * gives the fixed rewards first and then opens the doors, each of which draws a kind of prize by
 * weight, gives it and describes it for the reply.
 */
#include "server/story/StageRun.h"

#include <algorithm>
#include <array>

#include "data/enums/eSkillType.h"
#include "data/rules/ItemCodeRules.h"
#include "data/rules/StageRules.h"
#include "data/tables/rows/ConsumableItemCode.h"
#include "data/tables/rows/DungeonCode.h"
#include "data/tables/rows/HeroCode.h"
#include "data/tables/rows/TobbleSkillCode.h"
#include "server/frame/Fields.h"
#include "server/player/Deeds.h"
#include "server/player/Loot.h"

namespace server {
namespace {

constexpr int kDoors = 3;
constexpr int kBonusPercent = 50;
constexpr int kAreasPerExtraPiece = 6;
constexpr int kCoinSkill = 1;
constexpr int kExperienceSkill = 2;
constexpr int kFirstEnchantStone = 11001;
constexpr int kFirstJewel = ItemCodeRules::kJewelBase + 1;
// The common ones stand in this list more often.
constexpr std::array kCraftMaterials = {10201, 10201, 10201, 10202, 10202, 10202,
                                        10203, 10203, 10206, 10206, 10204, 10205};

// The order must match the weights in DrawPrize, whose drawn index is cast straight to a Prize.
enum class Prize { Equipment, BuildingMaterial, CraftMaterial, Coins, CreatureStones, EnchantStone, Jewel, Moonstones };

Prize DrawPrize(const World& world, const StageRun::Bonuses& bonuses) {
    // Without bonuses the weights add up to 100, so each reads as a percentage. A bonus raises one
    // weight without lowering the others: with the equipment bonus alone the sum is 123, so
    // equipment comes 45 times in 123 instead of 22 in 100.
    const std::vector<int> weights = {bonuses.m_bEquipment ? 45 : 22, 22, 18, 14, 14, bonuses.m_bEnchantStones ? 18 : 6,
                                      bonuses.m_bJewels ? 8 : 1,      3};
    return Prize{DrawByWeight(world, weights)};
}

// Such a material's grade is the difficulty from which it is found.
std::vector<int> BuildingMaterials(const World& world, int difficulty) {
    std::vector<int> codes;
    for (const auto& [code, row] : world.Tables().m_hConsumableItemTable) {
        if (row->im_desc_type == "0" && AsInt(row->im_grade) <= difficulty) codes.push_back(code);
    }
    return codes;
}

int64_t WithBonuses(Player& player, int64_t amount, int creatureSkill, bool hasBonus) {
    const auto skill = player.Tables().GetTobbleSkillCode(creatureSkill);
    const int skillPercent =
        AsInt(skill->rs_base_value) + player.Info().GetTobbleSkillLevel(creatureSkill) * AsInt(skill->rs_inc_value);
    // The percentages are added together, not applied one after the other, and the division comes
    // last and rounds down. An amount of 200 with a 10 percent skill and the bonus gives 200 * 160
    // / 100 = 320.
    return amount * (100 + skillPercent + (hasBonus ? kBonusPercent : 0)) / 100;
}

Shared<CAddItem> Describe(eItemCategory category, const Text& value, int64_t count) {
    return MakeShared<CAddItem>(CAddItem{.type = ToText(category), .value = value, .count = ToText(count)});
}

}  // namespace

// Gives the goods and describes them by their code. Equipment does not go through here, as it is
// described by the serial of the item made.
Shared<CAddItem> Award(Player& player, GoodsCode code, int64_t count) {
    player.Goods().Give(code, count);
    return Describe(ItemCodeRules::Category(code.m_nValue), ToText(code.m_nValue), count);
}

StageRun::Bonuses StageRun::BonusesOf(const CodeTables& tables, const Records<CHeroData>& heroes) {
    const auto anyoneHas = [&](eSkillType skill) {
        // One hero with the skill is enough, and more of them add nothing. An empty list of heroes
        // gives no bonus.
        return std::ranges::any_of(
            heroes, [&](const auto& hero) { return tables.GetHeroCode(AsInt(hero->hr_code))->ContainSkill(skill); });
    };
    // The equipment bonus comes from no hero's skill and so keeps its default here; a speed clear
    // sets it from its options.
    return {.m_bExperience = anyoneHas(eSkillType::GodOfExp),
            .m_bCoins = anyoneHas(eSkillType::GodOfMoney),
            .m_bJewels = anyoneHas(eSkillType::GodOfJewel),
            .m_bEnchantStones = anyoneHas(eSkillType::GodOfEnchant)};
}

int64_t StageRun::Coins(Player& player) const {
    const int64_t base = AsLong(player.Tables().GetDungeonCode(m_nStage)->dn_gold);
    const int64_t shown = StageRules::Reward(base, m_nDifficulty, player.GetWorld().EventRatio("DCOIN"));
    return WithBonuses(player, shown, kCoinSkill, m_Bonuses.m_bCoins);
}

int64_t StageRun::Experience(Player& player) const {
    const int64_t base = AsLong(player.Tables().GetDungeonCode(m_nStage)->dn_exp);
    const int64_t shown = StageRules::Reward(base, m_nDifficulty, player.GetWorld().EventRatio("DEXP"));
    return WithBonuses(player, shown, kExperienceSkill, m_Bonuses.m_bExperience);
}

Records<CAddItem> StageRun::Pay(Player& player) const {
    // Worked out once, before anything is given, so that the player and each hero are given the
    // same amount whatever the gift changes.
    const int64_t experience = Experience(player);
    player.Goods().Give(eItemType::Coin, Coins(player));
    // The player first, as the heroes may grow only to the player's level.
    player.Goods().Give(eItemType::Exp, experience);
    for (const auto& hero : m_Heroes) player.Goods().GiveHeroExp(*hero, experience);
    CountDeed(player, Deed::ClearStage);

    Records<CAddItem> doors;
    // The doors are drawn independently, so the same kind of prize may come more than once.
    for (int door = 0; door < kDoors; ++door) doors.push_back(OpenDoor(player));
    return doors;
}

Shared<CAddItem> StageRun::OpenDoor(Player& player) const {
    World& world = player.GetWorld();
    // Whole areas count only by sixes: difficulty 2 in area 13 gives 2 + 13 / 6 = 4 pieces before
    // the dice. The dice are thrown for every door, even where the prize has no use for pieces.
    const int pieces = m_nDifficulty + StageRules::AreaOf(m_nStage) / kAreasPerExtraPiece + world.Dice().Range(0, 2);
    switch (DrawPrize(world, m_Bonuses)) {
        case Prize::BuildingMaterial:
            return Award(player, world.PickFrom(BuildingMaterials(world, m_nDifficulty)), pieces);
        case Prize::CraftMaterial: return Award(player, world.PickFrom(kCraftMaterials), pieces);
        // Half of what the run itself pays in coins, bonuses included, but at least one coin, as
        // half of 1 would round down to nothing.
        case Prize::Coins: return Award(player, eItemType::Coin, std::max<int64_t>(1, Coins(player) / 2));
        case Prize::CreatureStones: return Award(player, eItemType::Stone, pieces);
        case Prize::EnchantStone: return Award(player, kFirstEnchantStone, m_nDifficulty);
        case Prize::Jewel: return Award(player, kFirstJewel, 1);
        case Prize::Moonstones: return Award(player, eItemType::Cash, 5 * m_nDifficulty);
        // Left to the code below the switch, since the item must be rolled before it can be given.
        case Prize::Equipment: break;
    }
    // The equipment bonus counts twice: it makes this prize likelier in the draw, and it adds luck
    // to the roll of the item.
    const CItemData item = RollItem(world, m_nStage, m_nDifficulty, {.m_nLuck = m_Bonuses.m_bEquipment ? 1 : 0});
    // The value is the serial of the item as the player now holds it, so the item has to be given
    // before it can be described.
    return Describe(eItemCategory::WEAPON, player.Goods().GiveItem(item)->im_sid, 1);
}

}  // namespace server
