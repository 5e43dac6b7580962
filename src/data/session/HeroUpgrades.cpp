/*
 * Tells whether a hero can be upgraded with what the player holds right now, without spending
 * anything. The level and grade checks each test their limit and pass a cost from UpgradeRules to
 * CanPay, which compares it with the balances in the session.
 */
#include "data/session/HeroUpgrades.h"

#include "data/SessionData.h"
#include "data/rules/UpgradeRules.h"

namespace HeroUpgrades {
namespace {

// All three balances must suffice, and an exact match is enough. The hero stones are those of this
// hero's own code.
bool CanPay(const CHeroData& hero, const UpgradeRules::Cost& cost) {
    const SessionData& session = SessionData::Instance();
    return session.PLAYER_INFO->COIN() >= cost.m_nCoins && session.PLAYER_INFO->STONE() >= cost.m_nTobbleStones &&
           session.GetHeroStoneCount(hero.hr_code_i()) >= cost.m_nHeroStones;
}

}  // namespace

bool CanLevelUp(CHeroData& hero) {
    // The player's level caps the hero's: under a level 20 player a level 19 hero can still rise,
    // a level 20 hero cannot.
    return hero.hr_level_i() < SessionData::Instance().PLAYER_INFO->pl_level_i() &&
           CanPay(hero, UpgradeRules::LevelUpCost(hero.hr_level_i(), *hero.GetHeroCode()));
}

bool CanGradeUp(CHeroData& hero) {
    return !IsAtHighestGrade(hero) && CanPay(hero, UpgradeRules::GradeUpCost(hero.hr_grade_i(), *hero.GetHeroCode()));
}

bool IsAtHighestGrade(const CHeroData& hero) {
    return hero.hr_grade_i() >= Util::ToInt(SessionData::Instance().CONFIG_DATA->MAX_HERO_GRADE, 0);
}

}  // namespace HeroUpgrades
