/*
 * Works out an item's stats and its base or full power. CalcCP grows the base stats by level,
 * rarity and potential; the full mode then adds the enchants and the evolution bonus, and special
 * items get a last factor. The item's stats and a separate set of sums are carried side by side,
 * and some steps change only one of them. Each mode has its own power cache, but both overwrite
 * the same stats and the same attack, defence and life caches.
 */
#include "data/power/PowerSource.h"
#include "data/records/item/CEnchantData.h"
#include "data/records/item/CItemData.h"
#include "data/rules/ItemRules.h"
#include "data/tables/CodeTables.h"
#include "engine/core/Log.h"

namespace {

constexpr float kSpecialItemFactor = 1.2f;

/// An item's two base stats before level, rarity and potential.
struct BaseStats {
    int type1 = 0;
    int type2 = 0;
    float value1 = 0;
    float value2 = 0;
};

/// These are scaled apart from the stats they were formed from, so they are not simply the stats' sums in the end.
struct Sums {
    float attack;
    float defence;
    float life;
    float power;

    void Scale(float factor) {
        for (float* sum : {&attack, &defence, &life, &power}) *sum *= factor;
    }
};

// An item without a row is logged and goes on with zero base values rather than stopping the
// computation.
BaseStats ReadBaseStats(const CItemData& item, const CodeTables& tables) {
    if (const auto row = tables.GetBaseStats(item.im_code_i(), Util::ToInt(item.im_costume, -1))) {
        return {Util::ToInt(row->im_type1, -1), Util::ToInt(row->im_type2, -1),
                static_cast<float>(Util::ToInt(row->im_value1, -1)),
                static_cast<float>(Util::ToInt(row->im_value2, -1))};
    }
    switch (item.ITEM_TYPE()) {
        case eEquipItemType::Ring: Log::Error("Invalid RingCode : {}", item.im_costume); break;
        case eEquipItemType::Pendant: Log::Error("Invalid PendantCode : {}", item.im_costume); break;
        default: Log::Error("Invalid ItemCode : {}", item.im_code);
    }
    return {};
}

void RefreshHeroSprite(CItemData& item, PowerSource& source) {
    // The wearer takes precedence over the hero the item is bound to. If the serial matches no
    // hero, the earlier sprite stays.
    const int64_t heroSid = item.hr_sid_i() > 0 ? item.hr_sid_i() : Util::ToLong(item.im_belong, -1);
    if (heroSid <= 0) {
        item.strHeroSprite = "";
    } else if (const Shared<CHeroData> hero = source.FindHero(heroSid)) {
        item.strHeroSprite = source.HeroSprite(*hero);
    }
}

void ReadOptions(CItemData& item) {
    // A stored "125" becomes 12.5.
    const auto fromTenths = [](const Text& value) { return static_cast<float>(Util::ToInt(value, -1)) / 10; };
    item.nOptionCode = Util::ToInt(item.im_option_code, -1);
    item.fOptionValue = fromTenths(item.im_option_value);
    item.nOptionCode_extra = Util::ToInt(item.im_option_code_extra, -1);
    item.fOptionValue_extra = fromTenths(item.im_option_value_extra);
    item.nOptionCode_3 = Util::ToInt(item.im_option_code3, -1);
    item.fOptionValue_3 = fromTenths(item.im_option_value3);
}

/// Sets the stats that level, rarity and potential give, as if `undoneUpgrades` limit upgrades had never been made.
Sums SetGrownStats(CItemData& item, const BaseStats& base, float undoneUpgrades) {
    // Each undone upgrade takes off one level and one point of potential. With level 30, rarity 5,
    // potential 60 and a base value of 10, the full mode gives 10 * 15 * 1.6 = 240; undoing two
    // upgrades gives 10 * 14 * 1.58 = 221.2.
    const float level = Util::ToFloat(item.im_level, -1) - undoneUpgrades;
    const auto levelFactor = static_cast<float>(double{Util::ToFloat(item.im_rare, -1)} * (level / 10));
    const float potentialFactor = 1 + (static_cast<float>(item.POTEN()) - undoneUpgrades) / 100;

    item.nBaseOptionCode1 = base.type1;
    item.nBaseOptionCode2 = base.type2;
    item.V1_Cache = potentialFactor * (base.value1 * levelFactor);
    item.V2_Cache = potentialFactor * (base.value2 * levelFactor);

    item.ClearStats();
    item.AddStat(base.type1, base.value1);
    item.AddStat(base.type2, base.value2);
    // Formed from the unscaled base values, then scaled by the same factors as the stats in the
    // loop below.
    Sums sums{item.AttackSum(), item.DefenceSum(), item.fEnergy, item.WeightedPower()};
    for (const float factor : {levelFactor, potentialFactor}) {
        item.ScaleStats(factor);
        sums.Scale(factor);
    }
    return sums;
}

void AddEnchant(CItemData& item, CEnchantData& enchant, Sums& sums) {
    // This call must come first, since it refills the enchant's stats and the three values read
    // below.
    sums.power += enchant.CalcCP();
    sums.attack += enchant.fAP;
    sums.defence += enchant.fDP;
    sums.life += enchant.fLP;
    item.AddStats(enchant);
}

// Raises the stats and the power but leaves the attack, defence and life sums alone: at 20
// percent, a power of 1000 becomes 1200 while the attack sum stays put.
void ApplyEvolution(CItemData& item, Sums& sums) {
    item.fEvolutionValue1 = static_cast<float>(ItemRules::EvolutionBonusPercent(item.im_evolution_i()));

    const float factor = 1 + item.fEvolutionValue1 / 100;
    item.ScaleStats(factor);
    sums.power *= factor;
}

}  // namespace

float CItemData::CalcCP(bool basePower, bool checkCache, PowerSource& source) {
    // A reference, so that the assignment at the end fills the cache of the chosen mode.
    float& cache = basePower ? BP_Cache : CP_Cache;
    // A hit leaves the stats untouched, and they may stem from the other mode. A power of zero is
    // never taken from the cache.
    if (checkCache && cache > 0) return cache;

    if (!m_hItemCode) m_hItemCode = source.Tables().GetItemCode(im_code_i());
    RefreshHeroSprite(*this, source);
    ReadOptions(*this);

    const int undoneUpgrades = basePower ? Util::ToInt(im_limit, -1) : 0;
    Sums sums = SetGrownStats(*this, ReadBaseStats(*this, source.Tables()), static_cast<float>(undoneUpgrades));
    if (!basePower) {
        // Enchants go in before the evolution so that its factor raises them too.
        if (const Shared<CEnchantData> enchant = source.FindEnchant(im_sid_i())) AddEnchant(*this, *enchant, sums);
        ApplyEvolution(*this, sums);
    }
    // Scales the sums only; the item's stats, which a hero adds to its own, do not get this
    // factor.
    if (IsSpecial()) sums.Scale(kSpecialItemFactor);

    AP_Cache = sums.attack;
    DP_Cache = sums.defence;
    LP_Cache = sums.life;
    return cache = sums.power;
}
