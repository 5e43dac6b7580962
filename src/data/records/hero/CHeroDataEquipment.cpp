#include <algorithm>
#include <array>

#include "data/power/PowerSource.h"
#include "data/records/hero/CHeroData.h"
#include "data/tables/CodeTables.h"
#include "engine/core/Math.h"

namespace {

// Evolution pays step by step up to here, and beyond only at its milestones.
constexpr int kMaxCountedSteps = 9;
constexpr int kStepsPerMilestone = 5;
constexpr float kBoundStatBonus = 15;

/// What the milestones at 5, 10 and 15 steps give; the first entry is for an item that has reached none.
using ByMilestone = std::array<int, 4>;
constexpr ByMilestone kSpecialWeaponBonusSteps = {0, 3, 4, 5};
constexpr ByMilestone kCreatureItemBonusSteps = {0, 3, 6, 6};
constexpr ByMilestone kOrdinaryBonusSteps = {0, 3, 4, 4};
constexpr ByMilestone kFireSkillValues = {5, 20, 25, 33};

float* EvolutionTarget(BattleRatios& ratios, eEquipItemType type) {
    using enum eEquipItemType;
    switch (type) {
        case Armor: return &ratios.fDecreaseDamageRatio;
        case Glove: return &ratios.fCriticalOverRatio;
        case Helmet: return &ratios.fAddSkillPointRatio;
        case Shield: return &ratios.fCountAttackRatio;
        case Shoes: return &ratios.fMissingAttackRatio;
        case Sword:
        case Bow:
        case Wand: return &ratios.fIgnoreArmorRatio;
        case Ring: return &ratios.fIncreaseDamageRatio;
        case Pendant: return &ratios.fCountHPRatio;
        case PellowItem1: return &ratios.fIncreaseDragonDamage;
        default: return nullptr;
    }
}

eSpecialOptionCode OptionOfStat(int statType) {
    using enum eSpecialOptionCode;
    // In the order of eStatType.
    constexpr std::array kOptions = {None,         NormalAttack, SkillAttack, NormalDefence, SkillDefence,
                                     MagicDefence, Speed,        Energy,      Critical,      MagicAttack};
    return HasIndex(kOptions, statType) ? kOptions[statType] : None;
}

float StepValue(const CItemData& item) {
    const int rarity = item.im_rare_i();
    if (item.ITEM_TYPE() == eEquipItemType::Ring && rarity >= 3 && rarity <= 5) return static_cast<float>(rarity - 2);
    return item.GetItemCode() ? Util::ToFloat(item.GetItemCode()->im_evolution_value, -1) : 0;
}

int BonusSteps(const CItemData& item, int milestone) {
    if (item.IsPellowItem()) return kCreatureItemBonusSteps[item.im_evolution_i() / kStepsPerMilestone];
    const bool specialWeapon = item.IsWeapon() && item.IsSpecial() && item.im_rare_i() >= CHeroData::kTopRarity;
    return (specialWeapon ? kSpecialWeaponBonusSteps : kOrdinaryBonusSteps)[milestone];
}

void AddEvolutionSteps(CHeroData& hero, const CItemData& item, PowerSource& source) {
    const int evolution = item.im_evolution_i();
    if (evolution < 1) return;
    const int steps = std::min(evolution, kMaxCountedSteps);
    // Only a special item reaches the milestones beyond the counted steps.
    const int milestone = (item.IsSpecial() ? evolution : steps) / kStepsPerMilestone;

    if (item.IsSpecial()) {
        hero.AddSpecialOption(eSpecialOptionCode::FireSkill, static_cast<float>(kFireSkillValues[milestone]));
    }
    if (float* ratio = EvolutionTarget(hero, item.ITEM_TYPE())) {
        *ratio += StepValue(item) * static_cast<float>(BonusSteps(item, milestone) + steps);
    }
    if (item.IsPellowItem()) source.SetDragonAttackBonus(hero.fIncreaseDragonDamage);
}

/// Steps 11 to 14 each give a point of the item's last option, and the final step doubles them.
void AddLastEvolution(CHeroData& hero, const CItemData& item) {
    const int evolution = item.im_evolution_i();
    if (evolution <= 10 || !item.GetItemCode()) return;
    const int value = evolution == CItemData::kMaxEvolution ? 8 : evolution - 10;
    hero.AddSpecialOption(Util::ToInt(item.GetItemCode()->im_last_evolution, -1), static_cast<float>(value));
}

void AddItemInsignia(CHeroData& hero, const CItemData& item, const CodeTables& tables) {
    const int code = Util::ToInt(item.im_insignia, -1);
    const Shared<InsigniaCode> insignia = code >= 1 ? tables.GetInsigniaCode(code) : nullptr;
    if (!insignia || !item.GetItemCode()) return;
    const eSpecialOptionCode mainStat{Util::ToInt(item.GetItemCode()->im_base_avail, -1)};
    hero.AddInsignia(mainStat, Util::ToFloat(insignia->is_avail, -1));
}

void AddItemOptions(CHeroData& hero, const CItemData& item) {
    hero.AddSpecialOption(item.nOptionCode, item.fOptionValue);
    hero.AddSpecialOption(item.nOptionCode_extra, item.fOptionValue_extra);
    hero.AddSpecialOption(item.nOptionCode_3, item.fOptionValue_3);
    if (!item.IsBound()) return;
    hero.AddSpecialOption(OptionOfStat(item.nBaseOptionCode1), kBoundStatBonus);
    hero.AddSpecialOption(OptionOfStat(item.nBaseOptionCode2), kBoundStatBonus);
}

void AddShieldExtra(CHeroData& hero, const CItemData& item) {
    const auto extra = static_cast<float>(item.im_shield_extra_i());
    hero.fDefenceNormal_Insignia += extra;
    hero.fDefenceMagic_Insignia += extra;
    hero.fDefenceSkill_Insignia += extra;
}

}  // namespace

void CHeroData::CalcItemPower(PowerSource& source) {
    std::erase_if(ITEM_LIST, [](const Shared<CItemData>& item) { return item->IsPellowItem(); });
    for (const Shared<CItemData>& item : source.CreatureItems()) {
        // An item of another kind on the creature is not erased above, and must not pile up.
        if (std::ranges::count(ITEM_LIST, item) == 0) ITEM_LIST.push_back(item);
    }

    for (const Shared<CItemData>& item : ITEM_LIST) {
        item->CalcCP(false, false, source);
        AddStats(*item);
        AddItemInsignia(*this, *item, source.Tables());
        AddEvolutionSteps(*this, *item, source);
        AddLastEvolution(*this, *item);
        AddItemOptions(*this, *item);
        AddShieldExtra(*this, *item);
    }
}
