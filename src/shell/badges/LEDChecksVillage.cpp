// The badge conditions of the workshop, the village and the shop.

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "data/rules/CircusRules.h"
#include "data/rules/CraftRules.h"
#include "data/rules/FarmRules.h"
#include "data/rules/MineRules.h"
#include "data/rules/ShopRules.h"
#include "data/rules/VillageRules.h"
#include "data/services/AdServices.h"
#include "screens/economy/shop/packages/PackageStatus.h"
#include "shell/badges/LEDChecks.h"

namespace LEDChecks {

namespace {

SessionData& Session() {
    return SessionData::Instance();
}

int64_t SecondsSince(const Text& date) {
    // A date that does not parse counts as 0, so the elapsed time is huge and the waits below read
    // as over.
    return TimeManager::GetCurrentTimestamp() - Util::ToLong(date, 0);
}

int LevelOf(eVillageCode building) {
    const auto info = Session().GetVillageInfo(static_cast<int>(building));
    // A building without a record has level 0, the same as one not yet built.
    return info ? Util::ToInt(info->vl_level, 0) : 0;
}

bool HasEnoughToCraft(const Text* itemCode) {
    const int code = Util::ToInt(*itemCode, -1);
    const auto row = Session().GetConsumableItemCode(code);
    return row && Session().GetConsumableItemData(code) &&
           Session().GetConsumableItemCount(code) >= CraftRules::PiecesNeeded(*row);
}

bool CheckCraft(const CraftRules::Table& table) {
    const int64_t seconds = Util::ToLong(table.interval, -1);
    // A table with a positive interval is timed: at 3600 seconds it lights from second 3601.
    // Otherwise it lights if any one slot has enough pieces.
    return seconds > 0 ? SecondsSince(table.start) > seconds : std::ranges::any_of(table.slots, HasEnoughToCraft);
}

// A farm at a level that the tables do not know has no plots to tend.
int PlotCount() {
    const int code = static_cast<int>(eVillageCode::CarrotFarm);
    const auto farm = Session().GetVillageInfo(code);
    // Only a farm that exists is held to the level table; a missing one is left to `FarmRules`.
    if (farm && !Session().GetVillageLevelCode(code, Util::ToInt(farm->vl_level, -1))) return 0;
    return FarmRules::PlotCount(Session(), farm);
}

}  // namespace

bool CheckCraft_Enable() {
    const auto& shop = Session().CRAFT_SHOP_INFO;
    if (!shop) return false;
    for (int table = 1; table <= CraftRules::kTables; ++table) {
        if (CheckCraft(CraftRules::TableOf(*shop, table))) return true;
    }
    return false;
}

bool CheckCraft_Order() {
    const auto& shop = Session().CRAFT_SHOP_INFO;
    // `IsMaking` comes first so that an idle shop, with no time left to wait, does not light the
    // badge.
    return shop && CraftRules::IsMaking(*shop) &&
           CraftRules::MakeSecondsLeft(*shop, TimeManager::GetCurrentTimestamp()) <= 0;
}

bool CheckVillage_Reward() {
    const auto& timers = Session().VILLAGE_DATA;
    return timers && LevelOf(eVillageCode::MainTower) >= 1 &&
           SecondsSince(timers->vl_tower_date) > VillageRules::kTowerRewardInterval;
}

bool CheckVillage_Build() {
    return std::ranges::any_of(Session().m_hVillageCodeTable, [](const auto& building) {
        return Session().IsAvailableVillageLevelUp(Util::ToInt(building->vl_id, -1));
    });
}

bool CheckCarrot_Free() {
    const auto& timers = Session().VILLAGE_DATA;
    // Plots count from 1, and the test of `timers` ends the loop at once when there is no village
    // data.
    for (int plot = 1; timers && plot <= PlotCount(); ++plot) {
        const int seed = timers->GetCarrotValue(plot);
        // Seed 0 is an empty plot and must be tested first, so that `CropOf` gets only planted
        // seeds. A crop planted at 1000 that takes 600 seconds lights the badge from 1601.
        if (seed == 0 ||
            timers->GetCarrotDate(plot) + FarmRules::CropOf(seed).seconds < TimeManager::GetCurrentTimestamp())
            return true;
    }
    return false;
}

bool CheckGoldMine_Free() {
    const auto& timers = Session().VILLAGE_DATA;
    // Lit until the first dig after midnight; further digs that day do not matter.
    return timers && MineRules::DigsToday(*timers, TimeManager::GetMidnightTimestamp()) < 1;
}

bool CheckCircus() {
    if (!AdServices::Get().IsLoadedRewardAD(true) || LevelOf(eVillageCode::Circus) < 1) return false;
    const auto& timers = Session().VILLAGE_DATA;
    // With an ad loaded and the circus built, missing village data counts as no cooldown, unlike
    // in the tower and mine checks, where it means unlit.
    return !timers || SecondsSince(timers->vl_circus_date) >= CircusRules::kCooldown;
}

bool CheckDungeon_Shop() {
    const auto& setting = Session().PLAYER_SETTING_INFO;
    if (!setting) return false;
    // The claimable packages are looked at only when the daily shop alone does not light the
    // badge.
    return SecondsSince(setting->ps_shop_rand_date) > ShopRules::kTodayShopSeconds || PackageStatus::HasRewardToClaim();
}

}  // namespace LEDChecks
