/*
 * Turns a hero away at the first test it fails: excluded serial, leader group, hero code or
 * limited kinds. A group or code of zero sets no condition.
 */
#include "screens/heroes/roster/HeroFilter.h"

#include <algorithm>

#include "data/records/hero/CHeroData.h"

bool HeroFilter::Admits(const CHeroData& hero, const HeroCode& row) const {
    using std::ranges::any_of;
    if (any_of(m_hExceptHeroList, [&](const auto& except) { return except->hr_sid == hero.hr_sid; })) return false;
    if (m_nLeaderGroup > 0 && Util::ToInt(row.hr_leader, 0) != m_nLeaderGroup) return false;
    if (m_nSpecificHeroCode > 0 && row.hr_code_i() != m_nSpecificHeroCode) return false;
    return !m_hLimitedHeroCode ||
           any_of(*m_hLimitedHeroCode, [&](const auto& kind) { return kind->hr_code == row.hr_code; });
}
