/*
 * Finds a player's buildings by code and keeps the village timers in the player's state, from
 * where they are also put into the player info result.
 */
#include "server/village/Village.h"

#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "server/frame/Hooks.h"

namespace server {
namespace {

struct VillageState {
    static constexpr const char* kName = "village";
    JSON_FIELDS(Shared<CVillageData>, timers);
};

void AddTimers(Player& player, CPlayerInfoInfoResultData& state) {
    state.VILLAGE_DATA = VillageTimers(player);
}

const OnPlayerInfo kAddTimers(&AddTimers);

}  // namespace

Shared<CVillageInfo> BuildingOf(Player& player, eVillageCode building) {
    return FindBy(player.Buildings(), &CVillageInfo::vl_code, static_cast<int>(building));
}

Shared<CVillageData> VillageTimers(Player& player) {
    Shared<CVillageData>& timers = player.State<VillageState>().timers;
    // Made on first use, so callers never get null; they share the stored object, so their edits
    // stay.
    if (!timers) timers = MakeShared<CVillageData>();
    return timers;
}

}  // namespace server
