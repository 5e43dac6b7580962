// The special dungeons. Four are on offer at a time. Each win raises a dungeon's level; after a round of five, or when
// the player gives up, another dungeon takes its slot and opens after a rest.

#include <array>

#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "data/rules/SpecialDungeonRules.h"
#include "data/tables/rows/DungeonLimitCode.h"
#include "data/tables/rows/HeroCode.h"
#include "protocol/requests/SpecialDungeonRequests.h"
#include "server/frame/Handler.h"
#include "server/frame/Hooks.h"
#include "server/player/Deeds.h"
#include "server/story/Battle.h"

namespace server {
namespace {

using namespace SpecialDungeonRules;

// Start accepts numbers up to this, so 9 passes its range check and is then refused by
// RequireOpenSlot, as EndRound draws from 1 to 8.
constexpr int kDungeons = 9;
/// The last dungeon admits nobody, so it never comes up.
constexpr int kDungeonsInRotation = 8;
constexpr int64_t kRestSeconds = 3 * 60 * 60;
constexpr int kLevelsLostByGivingUp = 5;
constexpr const char* kGiveUp = "100";
constexpr std::array kCraftMaterials = {10201, 10202, 10203, 10206};

// One index means the same slot in `offered` and `opensAt`, and both must stay equally long:
// RequireOpenSlot finds an index in one and uses it on the other.
struct SpecialDungeons {
    static constexpr const char* kName = "specialDungeons";
    // By slot
    std::vector<int> offered = {1, 2, 3, 4};
    std::vector<int64_t> opensAt = {0, 0, 0, 0};
    Records<CSpecialDungeonLevelInfo> levels;
    JSON_MEMBERS(offered, opensAt, levels);
};

// Slot 0 goes to sd_type1 and sd_date1, and so on; a state with fewer than four slots throws at
// `at`.
Shared<CSpecialDungeonInfo> Schedule(const SpecialDungeons& state) {
    const auto info = MakeShared<CSpecialDungeonInfo>();
    const std::array types = {&info->sd_type1, &info->sd_type2, &info->sd_type3, &info->sd_type4};
    const std::array dates = {&info->sd_date1, &info->sd_date2, &info->sd_date3, &info->sd_date4};
    for (size_t slot = 0; slot < types.size(); ++slot) {
        *types[slot] = ToText(state.offered.at(slot));
        *dates[slot] = ToText(state.opensAt.at(slot));
    }
    return info;
}

// Adds a record on first need, with only its type filled in. The result is the stored record
// itself, so writing to it changes the player's state.
Shared<CSpecialDungeonLevelInfo> LevelRecord(Player& player, int dungeon) {
    auto& levels = player.State<SpecialDungeons>().levels;
    if (const auto stored = FindBy(levels, &CSpecialDungeonLevelInfo::sd_level_type, dungeon)) return stored;
    levels.push_back(MakeShared<CSpecialDungeonLevelInfo>());
    levels.back()->sd_level_type = ToText(dungeon);
    return levels.back();
}

// A dungeon not on offer gives the index past the last slot, 4, which HasIndex refuses before
// `opensAt` is read.
int RequireOpenSlot(Player& player, int dungeon) {
    const SpecialDungeons& state = player.State<SpecialDungeons>();
    const int slot = static_cast<int>(std::ranges::find(state.offered, dungeon) - state.offered.begin());
    Require(HasIndex(state.opensAt, slot) && state.opensAt[slot] <= player.GetWorld().Now(),
            "IDS_ERROR_SPECIAL_DUNGEON_CLOSED");
    return slot;
}

// Progress is cleared while the slot still names the old dungeon. That one also still counts as
// offered when candidates are gathered, so it cannot follow itself: with 1, 2, 3 and 4 on offer,
// ending 2 draws from 5, 6, 7 and 8. Its level is kept.
void EndRound(Player& player, int slot) {
    SpecialDungeons& state = player.State<SpecialDungeons>();
    LevelRecord(player, state.offered[slot])->sd_level_progress = "0";
    std::vector<int> waiting;
    for (int dungeon = 1; dungeon <= kDungeonsInRotation; ++dungeon) {
        if (std::ranges::count(state.offered, dungeon) == 0) waiting.push_back(dungeon);
    }
    state.offered[slot] = player.GetWorld().PickFrom(waiting);
    state.opensAt[slot] = player.GetWorld().Now() + kRestSeconds;
}

// A dungeon is held by the same kind of folk that it admits.
OptionalList<Text> DrawEnemies(const World& world, eGameType mode, int level) {
    const auto kind = mode == eGameType::SPECIAL_DUNGEON8 ? eCharacterType::Leader : eCharacterType::Monster;
    std::vector<int> residents;
    for (const auto& [code, row] : world.Tables().GetHeroCodeList()) {
        if (row->hr_type_e() == kind && Admits(mode, *row)) residents.push_back(code);
    }
    OptionalList<Text> enemies;
    // Three enemies, one more for each ten levels, and six at most: level 9 gives 3, level 25
    // gives 5, and level 30 or above gives 6.
    for (int i = 0; i < std::min(3 + level / 10, 6); ++i) enemies.push_back(ToText(world.PickFrom(residents)));
    return enemies;
}

CStartSpecialDungeonInfoResultData Start(Player& player, const CStartSpecialDungeonInfo& request) {
    const int dungeon = RequireInt(request.m_nDungeonType, 1, kDungeons);
    RequireOpenSlot(player, dungeon);
    const eGameType mode = ModeOf(dungeon);
    // Goes into the battle, so that PayRewards pays for the level that was fought, though Win has
    // raised the record by then.
    const int level = AsInt(LevelRecord(player, dungeon)->sd_level_level);
    for (const auto& hero : StartBattle(player, {.type = mode, .level = level}, request.m_strHeroList, request.m_nCP)) {
        Require(Admits(mode, *player.Tables().GetHeroCode(AsInt(hero->hr_code))), "IDS_ERROR_SPECIAL_DUNGEON_HERO");
    }
    player.Goods().Charge(eItemType::Strength, kStaminaCost);
    return {.ITEM_RESULT = player.Goods().Result(), .HERO_LIST = DrawEnemies(player.GetWorld(), mode, level)};
}

// `step` counts the round's wins, including the one being paid. It is also the count of the
// crafting material, so the third win gives three.
void PayRewards(Player& player, int dungeon, const Battle& battle, int step) {
    const int prize = AsInt(player.Tables().GetDungeonLimitCode(dungeon)->dn_limit_im_code);
    for (const auto& reward : Rewards(prize, battle.level, step)) {
        player.Goods().Give(reward.code, reward.count);
        if (reward.code != static_cast<int>(eItemType::Exp)) continue;
        // Each hero gets the full count, not a share of it.
        for (const auto& hero : HeroesOfBattle(player, battle)) player.Goods().GiveHeroExp(*hero, reward.count);
    }
    // The command box has three doors, so there is a surprise behind the last.
    player.Goods().Give(player.GetWorld().PickFrom(kCraftMaterials), step);
}

// Both counters rise first, so that the rewards see the new step and the deed the new level.
// `step` is taken out as a number because EndRound sets the progress back to 0: the fifth win
// turns 4 into 5, pays for step 5, and only then frees the slot.
void Win(Player& player, int dungeon, int slot) {
    const Battle battle = FinishBattle(player, ModeOf(dungeon));
    const auto record = LevelRecord(player, dungeon);
    Increase(record->sd_level_progress);
    Increase(record->sd_level_level);
    const int step = AsInt(record->sd_level_progress);
    PayRewards(player, dungeon, battle, step);
    CountDeed(player, Deed::ClearSpecialDungeon);
    CountDeed(player, Deed::ReachSpecialDungeonLevel, AsInt(record->sd_level_level), dungeon);
    if (step >= kLevelsPerRound) EndRound(player, slot);
}

// Works without a battle under way; one in this dungeon is finished and its result dropped, with
// no call to PayRewards. Level 12 falls to 7, and level 3 to 1, the lowest.
void GiveUp(Player& player, int dungeon, int slot) {
    if (player.State<Battle>().type == ModeOf(dungeon)) FinishBattle(player, ModeOf(dungeon));
    Text& level = LevelRecord(player, dungeon)->sd_level_level;
    level = ToText(std::max(AsInt(level) - kLevelsLostByGivingUp, 1));
    EndRound(player, slot);
}

CSpecialGameResultInfoResultData Finish(Player& player, const CSpecialGameResultInfo& request) {
    // This request carries the game mode, where Start's carries the dungeon's number.
    const int dungeon = NumberOf(eGameType{RequireInt(request.m_nDungeonType)});
    const int slot = RequireOpenSlot(player, dungeon);
    if (request.m_nResult == kGiveUp) {
        GiveUp(player, dungeon, slot);
    } else {
        player.Goods().RedeemToken(request.m_nToken);
        Win(player, dungeon, slot);
    }

    CSpecialGameResultInfoResultData reply;
    reply.ITEM_RESULT = player.Goods().Result();
    // Read after the round may have ended, so a replaced slot already shows its new dungeon, while
    // the level record below is still that of the one just played.
    reply.SPECIAL_DUNGEON_DATA = Schedule(player.State<SpecialDungeons>());
    reply.SPECIAL_DUNGEON_LEVEL = LevelRecord(player, dungeon);
    reply.QUEST_INFO = player.ChangedQuests();
    return reply;
}

void AddToPlayerInfo(Player& player, CPlayerInfoInfoResultData& info) {
    const SpecialDungeons& state = player.State<SpecialDungeons>();
    info.SPECIAL_DUNGEON_INFO = Schedule(state);
    info.SPECIAL_DUNGEON_LEVEL_INFO = state.levels;
}

const Handler kStart(&Start);
const Handler kFinish(&Finish);
const OnPlayerInfo kAddToPlayerInfo(&AddToPlayerInfo);

}  // namespace
}  // namespace server
