// The village: its buildings, their effects and their upgrades.

#include "data/SessionData.h"
#include "data/rules/VillageRules.h"
#include "data/session/RecordLists.h"
#include "engine/core/Log.h"

namespace {

using VillageRules::WorkCost;

// Logs a miss here, so callers need only test for null.
Shared<VillageLevelCode> LevelRow(const CodeTables& tables, int building, int level) {
    const auto row = tables.GetVillageLevelCode(building, level);
    if (!row) Log::Error("The village table has no level {} of building {}", level, building);
    return row;
}

/// The effect value of a building at its level; nothing when it is not built or the tables do not know it.
std::optional<float> EffectOf(const CodeTables& tables, const Shared<CVillageInfo>& building) {
    // A building that is not built is a normal case and leaves no log entry, unlike a level that
    // the tables lack.
    if (!building) return std::nullopt;
    const auto row = LevelRow(tables, Util::ToInt(building->vl_code, -1), Util::ToInt(building->vl_level, -1));
    if (!row) return std::nullopt;
    return Util::ToFloat(row->vl_option_value, 0);
}

// An entry whose vl_code holds no number is compared as -1, so it does not match a real building
// code.
Shared<CVillageInfo> FindBuilding(const RecordList<CVillageInfo>& village, eVillageCode code) {
    return FindRecord(village, [&](const auto& entry) { return eVillageCode{Util::ToInt(entry.vl_code, -1)} == code; });
}

float TowerValue(const CodeTables& tables, const RecordList<CVillageInfo>& village, eVillageCode code) {
    const auto tower = FindBuilding(village, code);
    // Only for its log of what the tables lack.
    EffectOf(tables, tower);
    return VillageRules::TowerValue(tables, tower);
}

// The effect of the building replaces the configured size rather than adding to it: an effect of
// 45 gives 45 whatever the configuration says. The configured size counts only when the building
// is not built or its level row is missing. VillageRules::BagSize then takes the package mark into
// account, which is -1 while there are no settings.
int BagSize(const SessionData& session, eVillageCode building, const Text& configuredSize) {
    const auto effect = EffectOf(session, FindBuilding(session.VILLAGE_INFO, building));
    const auto& setting = session.PLAYER_SETTING_INFO;
    const int packageMark = setting ? Util::ToInt(setting->ps_shop_package3_recv, -1) : -1;
    return VillageRules::BagSize(effect ? ToInt32(*effect) : Util::ToInt(configuredSize.Str(), -1), packageMark);
}

// No cost means there is no work to pay for, and so the answer is false. The amounts are minimums:
// 500 coins are enough for a cost of 500.
bool CanAfford(const SessionData& session, const std::optional<WorkCost>& cost) {
    if (!cost || session.PLAYER_INFO->COIN() < cost->coins) return false;
    const auto isMet = [&](const auto& need) { return session.CheckBuildRequire(need.building, need.level); };
    const auto isHeld = [&](const auto& need) { return session.GetConsumableItemCount(need.code) >= need.count; };
    // An empty list of requirements or materials counts as met.
    return std::ranges::all_of(cost->requirements, isMet) && std::ranges::all_of(cost->materials, isHeld);
}

}  // namespace

Shared<CVillageInfo> SessionData::GetVillageInfo(int building) const {
    return FindBuilding(VILLAGE_INFO, eVillageCode{building});
}

void SessionData::SetVillageInfo(const Shared<CVillageInfo>& building) {
    if (!building) return;
    // Overwrites the stored record in place, so pointers handed out by GetVillageInfo see the new
    // level, and the village keeps one record for each code. A building not yet in the list is
    // added as the very object passed in.
    if (const auto stored = GetVillageInfo(Util::ToInt(building->vl_code, -1))) {
        *stored = *building;
    } else {
        VILLAGE_INFO.push_back(building);
    }
    // The tower values and bag sizes are derived from the list, so they must be worked out again
    // after either change.
    CheckVillageInfo(false);
}

void SessionData::SetVillageInfoList(const OptionalList<Shared<CVillageInfo>>& buildings, bool opponent) {
    // A null list means no news and keeps the village as it was; an empty one is not null and does
    // replace it.
    if (buildings.IsNull()) return;
    (opponent ? VILLAGE_INFO_OPPONENT : VILLAGE_INFO) = buildings;
    CheckVillageInfo(opponent);
}

Shared<CVillageData> SessionData::GetVillageData() {
    // Created on first use; later calls return the same object.
    if (!VILLAGE_DATA) VILLAGE_DATA = MakeShared<CVillageData>();
    return VILLAGE_DATA;
}

// Recomputes the values that other code reads instead of searching the village. An opponent has
// only tower values, as the bags belong to the player. The player's part reads CONFIG_DATA, which
// must be set by then.
void SessionData::CheckVillageInfo(bool opponent) {
    if (opponent) {
        MAGIC_TOWER_VALUE_OPPONENT = TowerValue(*this, VILLAGE_INFO_OPPONENT, eVillageCode::Magic);
        KNIGHT_TOWER_VALUE_OPPONENT = TowerValue(*this, VILLAGE_INFO_OPPONENT, eVillageCode::Knight);
        return;
    }
    MAGIC_TOWER_VALUE = TowerValue(*this, VILLAGE_INFO, eVillageCode::Magic);
    KNIGHT_TOWER_VALUE = TowerValue(*this, VILLAGE_INFO, eVillageCode::Knight);
    CURRENT_HERO_BAG = BagSize(*this, eVillageCode::Motel, CONFIG_DATA->MAX_HERO_BAG);
    CURRENT_ITEM_BAG = BagSize(*this, eVillageCode::Storage, CONFIG_DATA->MAX_ITEM_BAG);
}

bool SessionData::CheckBuildRequire(int building, int level) const {
    // A code below 1 stands for no requirement.
    if (building < 1) return true;
    const auto built = GetVillageInfo(building);
    // An unbuilt building counts as level 0, so a need for level 1 fails until it is built, while
    // a need for level 0 passes.
    return (built ? Util::ToInt(built->vl_level, -1) : 0) >= level;
}

bool SessionData::IsAvailableVillageLevelUp(int building) const {
    return CanAfford(*this, VillageRules::NextWorkCost(*this, building, GetVillageInfo(building)));
}

// Differs from IsAvailableVillageLevelUp in refusing work that is research, even when the player
// can pay for it.
bool SessionData::IsAvailableVillageLevelUp2(int building) const {
    const auto cost = VillageRules::NextWorkCost(*this, building, GetVillageInfo(building));
    return cost && !cost->isResearch && CanAfford(*this, cost);
}
