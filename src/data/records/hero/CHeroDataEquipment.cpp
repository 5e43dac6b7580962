/*
 * Adds the gear of a hero and of the creature to the hero's stats, options, insignia bonuses and
 * battle ratios. CalcItemPower first settles ITEM_LIST, then recomputes each item and passes it
 * through the helpers, which read the option codes, base stat codes and table row that the item's
 * own CalcCP leaves behind. The hero's totals are not cleared here, so they have to be reset
 * before another run, or the gear counts twice.
 */
#include <algorithm>
#include <array>

#include "data/power/PowerSource.h"
#include "data/records/hero/CHeroData.h"
#include "data/rules/ItemRules.h"
#include "data/tables/CodeTables.h"
#include "engine/core/Math.h"

namespace {

// Granted once for each of a bound item's two base stats.
constexpr float kBoundStatBonus = 15;

// Returns a pointer into the hero's own ratios so that the caller can add to it, or null for a
// kind of item whose evolution raises no ratio.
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
    // Stat type 3 gives NormalDefence, for example, while 10 lies past the end and gives None.
    return HasIndex(kOptions, statType) ? kOptions[statType] : None;
}

void AddEvolutionSteps(CHeroData& hero, const CItemData& item, PowerSource& source) {
    if (item.im_evolution_i() < 1) return;
    // The fire chance comes on top of the ratio below; a special item gets both.
    if (item.IsSpecial()) {
        hero.AddSpecialOption(eSpecialOptionCode::FireSkill, static_cast<float>(ItemRules::EvolutionFireChance(item)));
    }
    if (float* ratio = EvolutionTarget(hero, item.ITEM_TYPE())) *ratio += ItemRules::EvolutionEffect(item);
    // Hands over the hero's running total rather than this item's share, so it has to follow the
    // addition above.
    if (item.IsPellowItem()) source.SetDragonAttackBonus(hero.fIncreaseDragonDamage);
}

// The item's table row names the option that receives the points. The evolution is capped here, so
// a shield's steps beyond the cap earn nothing in this place.
void AddLastEvolution(CHeroData& hero, const CItemData& item) {
    const int points = ItemRules::LastEvolutionPoints(item.im_evolution_i());
    if (points < 1 || !item.GetItemCode()) return;
    hero.AddSpecialOption(Util::ToInt(item.GetItemCode()->im_last_evolution, -1), static_cast<float>(points));
}

void AddItemInsignia(CHeroData& hero, const CItemData& item, const CodeTables& tables) {
    const int code = Util::ToInt(item.im_insignia, -1);
    const Shared<InsigniaCode> insignia = code >= 1 ? tables.GetInsigniaCode(code) : nullptr;
    if (!insignia || !item.GetItemCode()) return;
    // The stat to raise comes from the item's row; the insignia's row gives only the amount.
    const eSpecialOptionCode mainStat{Util::ToInt(item.GetItemCode()->im_base_avail, -1)};
    hero.AddInsignia(mainStat, Util::ToFloat(insignia->is_avail, -1));
}

void AddItemOptions(CHeroData& hero, const CItemData& item) {
    hero.AddSpecialOption(item.nOptionCode, item.fOptionValue);
    hero.AddSpecialOption(item.nOptionCode_extra, item.fOptionValue_extra);
    hero.AddSpecialOption(item.nOptionCode_3, item.fOptionValue_3);
    // The three rolled options count for any item, but the base stat bonus needs a bound one.
    if (!item.IsBound()) return;
    hero.AddSpecialOption(OptionOfStat(item.nBaseOptionCode1), kBoundStatBonus);
    hero.AddSpecialOption(OptionOfStat(item.nBaseOptionCode2), kBoundStatBonus);
}

// Zero for anything but a shield, so it can run on every item. A shield at evolution 18 has an
// extra of 3, which goes to each of the three defences.
void AddShieldExtra(CHeroData& hero, const CItemData& item) {
    const auto extra = static_cast<float>(item.im_shield_extra_i());
    hero.fDefenceNormal_Insignia += extra;
    hero.fDefenceMagic_Insignia += extra;
    hero.fDefenceSkill_Insignia += extra;
}

}  // namespace

void CHeroData::CalcItemPower(PowerSource& source) {
    // Drops the creature gear that an earlier computation appended; otherwise gear since taken off
    // the creature would still count.
    std::erase_if(ITEM_LIST, [](const Shared<CItemData>& item) { return item->IsPellowItem(); });
    for (const Shared<CItemData>& item : source.CreatureItems()) {
        // An item of another kind on the creature is not erased above, and must not pile up.
        if (std::ranges::count(ITEM_LIST, item) == 0) ITEM_LIST.push_back(item);
    }

    for (const Shared<CItemData>& item : ITEM_LIST) {
        // Asks for full power and bypasses the cache, because a cache hit returns before the
        // item's stats and options are refilled, and they might still be those of the base mode.
        // The helpers below depend on this call.
        item->CalcCP(false, false, source);
        AddStats(*item);
        AddItemInsignia(*this, *item, source.Tables());
        AddEvolutionSteps(*this, *item, source);
        AddLastEvolution(*this, *item);
        AddItemOptions(*this, *item);
        AddShieldExtra(*this, *item);
    }
}
