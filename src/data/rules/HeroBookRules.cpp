/*
 * Lists a hero's entries by costume, then answers for each whether it was collected, from the
 * owned heroes or the bits of the stone record, and whether its reward was taken.
 */
#include "data/rules/HeroBookRules.h"

#include <numeric>

#include "data/records/Records.h"
#include "data/tables/rows/HeroCode.h"

namespace HeroBookRules {

std::vector<int> CostumesOf(const HeroCode& row) {
    if (!row.IsLeader() && row.hr_type_e() != eCharacterType::Monster) return {};
    const int count = std::min(Util::ToInt(row.hr_costume_enable, 0), kLastCostume);
    if (count < 1) return {0};
    std::vector<int> costumes(count);
    std::iota(costumes.begin(), costumes.end(), 1);
    return costumes;
}

bool IsExistHero(const HeroCode& row, int costume, const std::vector<Shared<CHeroData>>& owned,
                 const Shared<CHeroStoneData>& stones) {
    const auto matches = [&](const Shared<CHeroData>& hero) {
        // A hero in costume 9 counts for entry 8.
        return hero->hr_code == row.hr_code && std::min(hero->hr_costume_i(), kLastCostume) == costume;
    };
    if (std::ranges::any_of(owned, matches)) return true;
    if (!stones) return false;
    if (row.hr_type_e() == eCharacterType::Monster) return true;
    // Costume 0 must be ruled out first, since CostumeBit clamps it to 1 and would read the bit of
    // costume 1.
    return costume > 0 && (Util::ToInt(stones->hs_costume, 0) & CostumeBit(costume)) != 0;
}

bool IsRewardTaken(int costume, const Shared<CHeroStoneData>& stones) {
    return stones && (Util::ToInt(stones->hs_reward, 0) & CostumeBit(costume)) != 0;
}

}  // namespace HeroBookRules
