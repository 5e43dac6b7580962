/*
 * Computes the costs of strengthening a hero and gives access to the fields that change. Costs are
 * only returned, never charged; Absorb alone writes to a hero here, while CostumeOption hands out
 * references through which the caller can.
 */
#include "data/rules/UpgradeRules.h"

#include <algorithm>

#include "data/records/hero/CHeroData.h"
#include "data/records/hero/CTaticsData.h"
#include "data/rules/EventRules.h"
#include "data/rules/HeroRules.h"
#include "data/tables/rows/HeroCode.h"

namespace UpgradeRules {

Cost LevelUpCost(int level, const HeroCode& row) {
    // The division drops the remainder: levels 1 to 9 need no tobble stones, 10 to 19 need one.
    return {.m_nCoins = HeroRules::LevelUpPrice(level, row), .m_nTobbleStones = level / 10};
}

Cost GradeUpCost(int grade, const HeroCode& row) {
    // At grade 3 this makes 36 tobble stones with factor 4, and 18 otherwise.
    const int factor = row.IsLeader() || row.IS_SECOND_HERO() ? 4 : 2;
    return {.m_nHeroStones = HeroRules::GradeUpStoneCount(grade), .m_nTobbleStones = factor * grade * grade};
}

void Absorb(CHeroData& hero, const CHeroData& copy) {
    hero.hr_rare = copy.hr_rare;
    hero.hr_poten = copy.hr_poten;
    hero.hr_hidden_poten = copy.hr_hidden_poten;
    // The costumes are compared as numbers but copied as text. The copy itself stays untouched, so
    // the caller has to remove it.
    if (copy.hr_costume_i() > hero.hr_costume_i()) hero.hr_costume = copy.hr_costume;
}

int SoulGrade(const HeroCode& row) {
    return row.IsLeader() ? 4 : 7;
}

Cost SoulCost(int soul, const HeroCode& row) {
    // A leader pays 12 and 115 at soul 0, rising to 48 and 1150 at soul 9; other heroes pay the
    // same at each step.
    if (row.IsLeader()) return {.m_nHeroStones = 4 * soul + 12, .m_nTobbleStones = 115 * (soul + 1)};
    return {.m_nHeroStones = Util::ToInt(row.hr_exchange, 0), .m_nTobbleStones = 85};
}

int TacticsKnown(CTaticsData& tactics) {
    int known = 0;
    // Slots count from 1, and each comparison adds 1 or 0.
    for (int slot = 1; slot <= CTaticsData::kSlotCount; ++slot) known += Util::ToInt(tactics.Slot(slot).type, 0) > 0;
    return known;
}

EitherCost TacticCost(int known) {
    return {.m_nHeroStones = known + 1, .m_nCash = 150 * known + 50};
}

// The references point into the hero, so they must not outlive it. Any slot other than 1 or 2
// means the third.
std::pair<Text&, Text&> CostumeOption(CHeroData& hero, int slot) {
    if (slot == 1) return {hero.hr_option_type1, hero.hr_option_value1};
    if (slot == 2) return {hero.hr_option_type2, hero.hr_option_value2};
    return {hero.hr_option_type3, hero.hr_option_value3};
}

EitherCost CostumeCost(int costume, bool optionLocked, float ratio) {
    EitherCost cost = costume < kFirstHiddenCostume ? EitherCost{2, 250} : EitherCost{5, 425};
    // A locked option doubles the moonstones after the discount; the price in hero stones ignores
    // both.
    cost.m_nCash = EventRules::Discounted(cost.m_nCash, ratio) * (optionLocked ? 2 : 1);
    return cost;
}

int OrbCost(int extraPotential) {
    return std::min(extraPotential + 1, 3);
}

}  // namespace UpgradeRules
