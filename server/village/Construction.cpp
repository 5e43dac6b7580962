// Building, raising and researching, and the purchase of materials for it.

#include "data/rules/ShopRules.h"
#include "data/rules/VillageRules.h"
#include "data/tables/rows/ConsumableItemCode.h"
#include "data/tables/rows/VillageCode.h"
#include "protocol/requests/VillageModes.h"
#include "protocol/requests/VillageRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Refusal.h"
#include "server/player/Deeds.h"
#include "server/village/Village.h"

namespace server {
namespace {

// The result is empty when the building has no further work. A building not yet put up is looked
// up as well, and its next work is then the first.
std::optional<VillageRules::WorkCost> NextWorkCost(Player& player, int code) {
    return VillageRules::NextWorkCost(player.Tables(), code, BuildingOf(player, eVillageCode{code}));
}

// All requirements are checked before the first charge, so a missing building is reported before
// any goods are touched. One that does not exist counts as level 0.
void PayFor(Player& player, const VillageRules::WorkCost& cost) {
    for (const auto& need : cost.requirements) {
        const auto other = BuildingOf(player, eVillageCode{need.building});
        Require((other ? AsInt(other->vl_level) : 0) >= need.level, "IDS_ERROR_BUILD_REQUIRE");
    }
    for (const auto& material : cost.materials) player.Goods().Charge(material.code, material.count);
    player.Goods().Charge(eItemType::Coin, cost.coins);
}

CBuildingWorkInfoResultData Work(Player& player, const CBuildingWorkInfo& request) {
    const int code = RequireInt(request.m_nBuildingCode);
    Require(request.m_strMode == VillageModes::kLevelUp && player.Tables().GetVillageCode(code));
    // The cost is fixed before anything changes, because it depends on the building's present
    // state. Its isResearch later decides which counter goes up.
    const auto cost = NextWorkCost(player, code);
    if (!cost) throw Refusal("IDS_ERROR_BUILD_FINISHED");
    PayFor(player, *cost);

    auto building = BuildingOf(player, eVillageCode{code});
    // The first work on a code creates the building's record, and only once it has been paid for.
    if (!building) {
        building = player.Buildings().emplace_back(MakeShared<CVillageInfo>());
        building->vl_code = ToText(code);
    }
    Increase(cost->isResearch ? building->vl_extra : building->vl_level);
    // The deed is counted after the increase, so it carries the new level. Research leaves the
    // level as it was.
    CountDeed(player, Deed::ReachBuildingLevel, AsInt(building->vl_level), code);
    return {.ITEM_RESULT = player.Goods().Result(), .BUILDING_INFO = building, .QUEST_INFO = player.ChangedQuests()};
}

/// The most of this material that the next work on any building asks for.
int GreatestNeed(Player& player, int itemCode) {
    // The largest single need counts, not the sum: if two buildings ask for 30 and 50, the result
    // is 50. A material that no next work asks for gives 0.
    int need = 0;
    for (const auto& building : player.Tables().m_hVillageCodeTable) {
        const auto cost = NextWorkCost(player, AsInt(building->vl_id));
        if (!cost) continue;
        for (const auto& material : cost->materials) {
            if (material.code == itemCode) need = std::max(need, material.count);
        }
    }
    return need;
}

CBuyBuildingMaterialsInfoResultData BuyMaterials(Player& player, const CBuyBuildingMaterialsInfo& request) {
    const int code = RequireInt(request.m_nItemCode);
    // At least 1, so a purchase can neither be empty nor take materials away.
    const int count = RequireInt(request.m_nItemCount, 1);
    const auto row = player.Tables().GetConsumableItemCode(code);
    // The price has a ceiling, so the amount needs one too.
    Require(row && player.Goods().Balance(code) + count <= GreatestNeed(player, code));

    // With 20 in store and a greatest need of 50, up to 30 can be bought. That limit is checked
    // above, before any cash is charged.
    player.Goods().Charge(eItemType::Cash, ShopRules::MissingMaterialPrice(AsInt(row->im_cash), count));
    player.Goods().Give(code, count);
    return {.ITEM_RESULT = player.Goods().Result()};
}

const Handler kWork(&Work);
const Handler kBuyMaterials(&BuyMaterials);

}  // namespace
}  // namespace server
