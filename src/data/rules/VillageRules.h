#pragma once

#include <cstdint>
#include <vector>

#include "data/enums/eVillageCode.h"

struct VillageLevelCode;

/// What buildings cost and what they give.
namespace VillageRules {

/// Tower bonus of one research step.
constexpr int kResearchValue = 7;
constexpr int64_t kTowerRewardInterval = 24 * 3600;

struct Material {
    int code = 0;
    int count = 0;
};

struct Requirement {
    int building = 0;
    int level = 0;
};

/// Everything that one piece of work on a building asks for.
struct WorkCost {
    int64_t coins = 0;
    std::vector<Material> materials;
    std::vector<Requirement> requirements;
};

/// The cost of reaching the level of this row; the level-1 row is the cost of building.
WorkCost LevelCost(const VillageLevelCode& row);

/// The two towers go on with research once they have reached their top level.
constexpr bool HasResearch(eVillageCode building) {
    return building == eVillageCode::Magic || building == eVillageCode::Knight;
}

WorkCost ResearchCost(eVillageCode tower, int stepsDone);

/// The size of the hero or item bag. `base` comes from the motel or the storage, or from the configuration while that
/// building is missing; `packageMark` is the receipt mark of the third shop package.
int BagSize(int base, int packageMark);

}  // namespace VillageRules
