#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/enums/eVillageCode.h"
#include "engine/core/Shared.h"

class CodeTables;
struct CVillageInfo;
struct VillageLevelCode;

/// What buildings cost and what they give.
namespace VillageRules {

/// Tower bonus of one research step.
constexpr int kResearchValue = 7;
constexpr int64_t kTowerRewardInterval = 24 * 3600;
/// At its top level the main tower takes so much gold for so many moonstones.
constexpr int64_t kExchangeCoins = 10'000'000;
constexpr int kExchangeCash = 20;

// `slot` is the column of the level table that it comes from, counted from 1.
struct Material {
    int code = 0;
    int count = 0;
    int slot = 0;
};

struct Requirement {
    int building = 0;
    int level = 0;
    int slot = 0;
};

/// Everything that one piece of work on a building asks for. The empty columns of the table are left out.
struct WorkCost {
    int64_t coins = 0;
    std::vector<Material> materials;
    std::vector<Requirement> requirements;
    bool isResearch = false;
};

/// The cost of reaching the level of this row; the level-1 row is the cost of building.
WorkCost LevelCost(const VillageLevelCode& row);

/// The two towers go on with research once they have reached their top level.
constexpr bool HasResearch(eVillageCode building) {
    return building == eVillageCode::Magic || building == eVillageCode::Knight;
}

WorkCost ResearchCost(eVillageCode tower, int stepsDone);

/// `built` is empty for a building site. Nothing when no more work can be done on the building.
std::optional<WorkCost> NextWorkCost(const CodeTables& tables, int code, const Shared<CVillageInfo>& built);

/// The effect of a building at its level; `unbuilt` for a building site, or a level that the tables do not know.
int LevelValue(const CodeTables& tables, const Shared<CVillageInfo>& built, int unbuilt);

/// What a tower adds to every hero's options: its level's value and its research. 0 for a building site, or a level
/// that the tables do not know.
float TowerValue(const CodeTables& tables, const Shared<CVillageInfo>& tower);

/// The size of the hero or item bag. `base` comes from the motel or the storage, or from the configuration while that
/// building is missing; `packageMark` is the receipt mark of the third shop package.
int BagSize(int base, int packageMark);

}  // namespace VillageRules
