/*
 * Turns rows of the village tables into the cost of the next piece of work on a building and into
 * the bonus that a finished one gives. NextWorkCost chooses the case: below the top level
 * LevelCost prices the next level's row, at the top the two towers go on to ResearchCost, and
 * other buildings have nothing left to do. LevelValue and TowerValue go from a built record to its
 * level row and fall back when either is missing. No state is kept here, so table and record texts
 * are parsed at each call.
 */
#include "data/rules/VillageRules.h"

#include "data/Util.h"
#include "data/records/player/CVillageInfo.h"
#include "data/rules/ShopRules.h"
#include "data/tables/CodeTables.h"
#include "data/tables/rows/VillageCode.h"
#include "data/tables/rows/VillageLevelCode.h"
#include "engine/core/Log.h"

namespace VillageRules {
namespace {

constexpr int64_t kFirstResearchPrice = 350'000'000;
constexpr int64_t kResearchPriceStep = 150'000'000;
constexpr int kResearchMaterialStep = 75;
// Each tower takes three materials with consecutive codes.
constexpr int kFirstMagicMaterial = 10101;
constexpr int kFirstKnightMaterial = 10104;
constexpr int kPackageBagBonus = 50;

}  // namespace

WorkCost LevelCost(const VillageLevelCode& row) {
    const auto number = [](const Text& text) { return Util::ToInt(text, 0); };
    WorkCost cost{
        .coins = Util::ToLong(row.vl_price, 0),
        .materials = {{number(row.im_code1), number(row.im_cnt1), 1},
                      {number(row.im_code2), number(row.im_cnt2), 2},
                      {number(row.im_code3), number(row.im_cnt3), 3}},
        .requirements = {{number(row.vl_cond_village1), number(row.vl_cond_level1), 1},
                         {number(row.vl_cond_village2), number(row.vl_cond_level2), 2}},
    };
    // An empty column parses to code 0 and is dropped here. The slots were numbered beforehand, so
    // the entries that remain keep their column: with column 2 empty, slots 1 and 3 are left.
    std::erase_if(cost.materials, [](const Material& material) { return material.code < 1; });
    std::erase_if(cost.requirements, [](const Requirement& requirement) { return requirement.building < 1; });
    return cost;
}

WorkCost ResearchCost(eVillageCode tower, int stepsDone) {
    const int firstMaterial = tower == eVillageCode::Magic ? kFirstMagicMaterial : kFirstKnightMaterial;
    // With two steps done, the third costs 350 + 2 * 150 = 650 million coins and 75 * 3 = 225 of
    // each of the tower's three materials.
    const int count = kResearchMaterialStep * (stepsDone + 1);
    return {
        .coins = kFirstResearchPrice + kResearchPriceStep * stepsDone,
        .materials = {{firstMaterial, count, 1}, {firstMaterial + 1, count, 2}, {firstMaterial + 2, count, 3}},
        .requirements = {},
        .isResearch = true,
    };
}

std::optional<WorkCost> NextWorkCost(const CodeTables& tables, int code, const Shared<CVillageInfo>& built) {
    const auto row = tables.GetVillageCode(code);
    if (!row) {
        Log::Error("The village table has no building {}", code);
        return std::nullopt;
    }
    const int level = built ? Util::ToInt(built->vl_level, -1) : 1;
    // A top level that does not parse becomes -1, so such a building counts as finished and is
    // never priced from a level row.
    if (level >= Util::ToInt(row->vl_maxlevel, -1)) {
        if (!HasResearch(eVillageCode{code})) return std::nullopt;
        return ResearchCost(eVillageCode{code}, built ? Util::ToInt(built->vl_extra, 0) : 0);
    }
    const int nextLevel = built ? level + 1 : 1;
    if (const auto next = tables.GetVillageLevelCode(code, nextLevel)) return LevelCost(*next);
    Log::Error("The village table has no level {} of building {}", nextLevel, code);
    return std::nullopt;
}

int LevelValue(const CodeTables& tables, const Shared<CVillageInfo>& built, int unbuilt) {
    if (!built) return unbuilt;
    const auto row = tables.GetVillageLevelCode(Util::ToInt(built->vl_code, -1), Util::ToInt(built->vl_level, -1));
    // A row that exists but whose value does not parse gives -1; `unbuilt` stands only for a
    // missing building or a missing row.
    return row ? Util::ToInt(row->vl_option_value, -1) : unbuilt;
}

float TowerValue(const CodeTables& tables, const Shared<CVillageInfo>& tower) {
    if (!tower) return 0;
    const auto row = tables.GetVillageLevelCode(Util::ToInt(tower->vl_code, -1), Util::ToInt(tower->vl_level, -1));
    return row ? Util::ToFloat(row->vl_option_value, 0) + static_cast<float>(tower->EXTRA_VALUE()) : 0;
}

int BagSize(int base, int packageMark) {
    return ShopRules::OwnsPackage(packageMark) ? base + kPackageBagBonus : base;
}

}  // namespace VillageRules
