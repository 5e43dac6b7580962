/*
 * Prices follow the fourth power of the level, scaled by a ratio that comes from the skill's row
 * or, for the dragon attack, from a constant.
 */
#include "data/rules/CreatureRules.h"

#include <cmath>

#include "data/tables/rows/TobbleSkillCode.h"
#include "engine/core/Math.h"

namespace CreatureRules {
namespace {

constexpr int kPriceStep = 10000;
/// The mastery skill costs as much as the others do this many levels later.
constexpr int kMasteryHeadStart = 12;
constexpr float kDragonPriceRatio = 250;

int64_t Price(int level, float ratio) {
    // Adding a step before the cut rounds up, and an exact multiple lands one step higher. Level 1
    // at ratio 250 gives 256 * 250 = 64000, then 7.4 cut to 7, so 70000.
    const float coins = std::pow(static_cast<float>(level + 3), 4.0f) * ratio;
    return int64_t{ToInt32((coins + kPriceStep) / kPriceStep)} * kPriceStep;
}

}  // namespace

int MaxLevel(int skillCode) {
    if (skillCode == kBadgeSkill) return 2;
    return skillCode < kMasterySkill ? 20 : 30;
}

int64_t CoinPrice(const TobbleSkillCode& skill, int level) {
    const int code = Util::ToInt(skill.rs_code, -1);
    if (code == kMainSkill) return DragonCoinPrice(level);
    if (code == kMasterySkill) level += kMasteryHeadStart;
    return Price(level, Util::ToFloat(skill.rs_price_ratio, 0));
}

int64_t DragonCoinPrice(int level) {
    return Price(level, kDragonPriceRatio);
}

int StonePrice(int skillCode, int level) {
    return skillCode == kMainSkill ? level : 0;
}

}  // namespace CreatureRules
